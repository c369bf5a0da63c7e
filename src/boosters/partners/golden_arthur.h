#pragma once
// Arthur, the yellow partner: he leaps in on the wind, raises his trident and strikes the loaded bubble with a
// sun beam at the "attack" event.

#include "boosters/parner_base.h"

namespace gb {

class GoldenArthur : public ParnerBase {
public:
    Ref<Object> effTrident, effBeam, effEndBeam;
    Ref<AudioSource> audio;  // kept for the scene; his sounds go through theAudio and audioEffect
    Ref<AudioSource> audioEffect;
    AudioClip attack, charge, jump, windEffect;

    void Active() override;
    void EndJump() override;
    void Attack() override;
    void EndAttack() override;
};

}  // namespace gb
