#pragma once
// Curly, the green partner: he jumps in smiling and sends a winged seed that carries his tree item to the loaded
// bubble; the item lands when the seed arrives, 0.8 s after the "attack" event.

#include "boosters/parner_base.h"

namespace gb {

class CurlyAlga : public ParnerBase {
public:
    static constexpr float kFlySeconds = 0.8f;

    Ref<Object> effHandCurly, effFly, effGun;
    Ref<Object> posStartFly;  // where the seed sets off
    Ref<AudioSource> audioEffect;
    AudioClip appear, smile, skilling, wingEffect, spellEffect;

    void Active() override;
    void EndJump() override;
    void Attack() override;
    void EndFinish() override;

private:
    void Arrived();
};

}  // namespace gb
