/*
 * Runs a group of particle systems as one effect: collect fills the list, and the other methods
 * walk it, skipping entries whose system is gone. The wanted speed is kept in m_speed, apart from
 * the systems, so pause can set theirs to 0 and play can put it back.
 */
#include "level/effects/particle_set.h"

#include "platform/anim/particle_effect.h"

namespace gb {

void ParticleSet::collect(Object& owner) {
    // Emptied first, so collecting again doesn't list a system twice.
    particleSystems.clear();
    for (ParticleEffect* effect : owner.get_all_in_children<ParticleEffect>(true))
        particleSystems.emplace_back(*effect);
}

void ParticleSet::play() {
    for (const auto& system : particleSystems)
        if (system) {
            system->speed = m_speed;
            system->play();
        }
}

void ParticleSet::pause() {
    for (const auto& system : particleSystems)
        if (system) system->speed = 0;
}

void ParticleSet::stop() {
    for (const auto& system : particleSystems)
        if (system) {
            system->stop();
            system->clear();
        }
}

void ParticleSet::hide() {
    stop();
}

void ParticleSet::clear() {
    for (const auto& system : particleSystems)
        if (system) system->clear();
}

void ParticleSet::setLoop(bool loop) {
    for (const auto& system : particleSystems)
        if (system) system->loop = loop;
}

void ParticleSet::setPlaybackSpeed(float speed) {
    // Kept even while the list is empty, so a later play applies it.
    m_speed = speed;
    for (const auto& system : particleSystems)
        if (system) system->speed = speed;
}

bool ParticleSet::isAlive() const {
    for (const auto& system : particleSystems)
        if (system && system->is_alive()) return true;
    return false;
}

bool ParticleSet::isPlaying(bool checkAll) const {
    if (particleSystems.empty()) return false;
    if (checkAll) return true;
    const auto& first = particleSystems.front();
    // A paused system may still be emitting; its speed of 0 is what marks it as not playing.
    return first && first->emitting() && first->speed > 0;
}

int ParticleSet::getParticleCount() const {
    size_t count = 0;
    for (const auto& system : particleSystems)
        if (system) count += system->particle_count();
    return static_cast<int>(count);
}

void ParticleSet::check_dead() const {
    // An empty list counts as dead, and the listeners run again on each call, not once per death.
    if (onParticleSystemsDeadEvent.empty() || isAlive()) return;
    for (const auto& listener : onParticleSystemsDeadEvent) listener();
}

}  // namespace gb
