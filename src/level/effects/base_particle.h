#pragma once
// The level's effects that other parts start and stop by name on the notification bus, without holding them: the
// partner items' colour effects and the dragon's on the loaded bubble, the crate of the Super Swap, and the show
// effects of the boosters. Each starts stopped and clear, and "stopAll" ends them all.

#include <string>

#include "level/effects/particle_set.h"
#include "platform/core/component.h"

namespace gb {

class AudioSource;
struct Notification;

class BaseParticle : public Component, public ParticleSet {
public:
    void stopAll() { ParticleSet::stopAll(); }

protected:
    void awake() override;
    void start() override;
    void update() override {}
    void late_update() override { check_dead(); }
    // The colour, box, dragon and show effects collect their systems stopped and clear.
    void collect_hidden();
};

class Particle_Red : public BaseParticle {
public:
    void Play_red() { play(); }
    void Stop_red() { stop(); }

protected:
    void awake() override;
};
class Particle_Blue : public BaseParticle {
public:
    void Play_blue() { play(); }
    void Stop_blue() { stop(); }

protected:
    void awake() override;
};
class Particle_Yellow : public BaseParticle {
public:
    void Play_yellow() { play(); }
    void Stop_yellow() { stop(); }

protected:
    void awake() override;
};
// Listens to its play name only: "Stop_green" reaches it through nobody, so it ends through "stopAll".
class Particle_Green : public BaseParticle {
public:
    void Play_green() { play(); }
    void Stop_green() { stop(); }

protected:
    void awake() override;
};

class Particle_BoxBall : public BaseParticle {
public:
    Ref<AudioSource> audioSource;
    void Play_BoxBall();
    void Stop_BoxBall() { stop(); }

protected:
    void awake() override;
};

// Its sound starts and stops only while sound is on: with sound off a stop leaves a playing sound alone.
class Particle_dragon : public BaseParticle {
public:
    Ref<AudioSource> audio;
    void Play_dragon();
    void Stop_dragon();

protected:
    void awake() override;
    void fixed_update() override;
};

// A show effect with the names the scene gives it; it plays on any of the show names it knows.
class ParticleShow : public BaseParticle {
public:
    Ref<AudioSource> audioSource;
    std::string strPlay, strStop;

    // The show names the bus may call, each playing the effect and its sound.
    void Play_ParticleMoreWay() { Show(); }
    void Play_Booster0() { Show(); }
    void Play_Booster1() { Show(); }
    void Play_Booster2() { Show(); }
    void Play_Booster3() { Show(); }
    void Play_Booster4() { Show(); }
    void Play_Booster5() { Show(); }
    void Play_Booster6() { Show(); }

protected:
    void awake() override;
    void start() override;

private:
    void Show();
    void OnNamed(const Notification& notification);
};

}  // namespace gb
