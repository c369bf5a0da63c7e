#pragma once
// What every in-level effect component does to its particle systems (the effects on its object and below it,
// collected when it is created), and the dead event raised after each frame while none of them is alive.

#include <functional>
#include <vector>

#include "platform/core/object.h"

namespace gb {

class ParticleEffect;

class ParticleSet {
public:
    std::vector<Ref<ParticleEffect>> particleSystems;
    std::vector<std::function<void()>> onParticleSystemsDeadEvent;

    void collect(Object& owner);
    // Starts every system; a paused one goes on at the playback speed it had.
    void play();
    // Stops emitting and removes what was emitted.
    void stop();
    void stopAll() { stop(); }
    // Holds every particle where it is until the next play.
    void pause();
    void clear();
    void setLoop(bool loop);
    void setPlaybackSpeed(float speed);
    // Any system that still exists emits or has particles out.
    bool isAlive() const;
    bool isPlaying(bool checkAll) const;
    int getParticleCount() const;
    // After a frame's updates: the dead event, while nothing is alive and someone listens.
    void check_dead() const;
    // Stops and clears, so that an effect whose systems play by themselves starts hidden.
    void hide();

private:
    float m_speed = 1;  // the playback speed a pause returns to
};

}  // namespace gb
