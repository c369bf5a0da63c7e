#pragma once
// Alfred, the red partner: he jumps in, charges his spell ("end_tu" ends it), and his blast sets the loaded bubble
// on fire at the "attack" event.

#include "boosters/parner_base.h"

namespace gb {

class Alfield : public ParnerBase {
public:
    Ref<Object> effLight;  // the charging glow
    Ref<AudioSource> audioEffect;
    AudioClip jump, spell, kaboom, end;  // jump and spell are kept for the scene and not played

    void Active() override;
    void EndJump() override;
    void EndCharging() override;
    void Attack() override;
    void EndFinish() override;
};

}  // namespace gb
