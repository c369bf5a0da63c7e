#pragma once
// Effects driven by plain names: the loaded bubble's glow ("play" and "stop") and the bottom effect that stops while
// popups are shown ("play_bottom_effect", "stop_bottom_effect"); and the draw order of a particle system.

#include "level/effects/particle_set.h"
#include "platform/core/component.h"

namespace gb {

class ParticleEffect;

class ParticleSystems : public Component, public ParticleSet {
public:
    // "stopAll" is not for the loaded bubble's glow.
    void stopAll() = delete;
    void play() { ParticleSet::play(); }
    void stop() { ParticleSet::stop(); }

protected:
    void awake() override { collect(object()); }
    void start() override;
    void late_update() override { check_dead(); }
};

class ParticleControl : public Component {
public:
    Ref<ParticleEffect> particleSystem;
    void play_bottom_effect();
    void stop_bottom_effect();

protected:
    void start() override;
};

class ParticleSorting : public Component {
public:
    static constexpr int kLayerId = 2;
    int sortingOrder = 0;

protected:
    void start() override;
};

}  // namespace gb
