/*
 * Connects particle effects to named notifications and sets a system's drawing order, all wired up
 * in each component's start.
 */
#include "level/effects/particle_systems.h"

#include "platform/anim/particle_effect.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/render/renderer.h"

namespace gb {

void ParticleSystems::start() {
    Notifications::subscribe(*this, "stop", &ParticleSystems::stop);
    Notifications::subscribe(*this, "play", &ParticleSystems::play);
    // The systems were collected in awake, so this already reaches them and the glow starts
    // hidden.
    stop();
}

void ParticleControl::start() {
    // A system on the same object replaces the assigned one; otherwise the assigned one stays.
    if (auto* own = get<ParticleEffect>()) particleSystem = *own;
    Notifications::subscribe(*this, "play_bottom_effect", &ParticleControl::play_bottom_effect);
    Notifications::subscribe(*this, "stop_bottom_effect", &ParticleControl::stop_bottom_effect);
}

void ParticleControl::play_bottom_effect() {
    log::info("play_bottom");
    if (particleSystem) particleSystem->play();
}

void ParticleControl::stop_bottom_effect() {
    log::info("stop_bottom");
    if (!particleSystem) return;
    particleSystem->stop();
    particleSystem->clear();
}

void ParticleSorting::start() {
    auto* system = get<ParticleEffect>();
    if (!system) return;
    const auto& layers = SortingLayers::names();
    // Needs at least three layers; with fewer, the system keeps its layer and only its order
    // changes.
    if (kLayerId < static_cast<int>(layers.size())) system->sorting_layer = layers[kLayerId];
    system->order = sortingOrder;
}

}  // namespace gb
