#pragma once
// Effect pieces that no scene uses: a particle set that only its owner drives, the sounds that animations of effects
// may call, and an empty marker component.

#include "level/effects/particle_set.h"
#include "platform/core/component.h"

namespace gb {

class ParticleAll : public Component, public ParticleSet {
protected:
    void awake() override { collect(object()); }
    void late_update() override { check_dead(); }
};

class SoundParticle : public Component {
public:
    // While sound is on: Stop plays the audio hub's first popup clip, Hit its bubble hit.
    void Stop();
    void Hit();
};

class HotPot : public Component {};

}  // namespace gb
