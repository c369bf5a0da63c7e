/*
 * Draws a particle effect in the world. Enabling puts it on the player's shared list, which steps
 * the simulation, and disabling takes it off; draw() only turns the current state into screen
 * quads.
 */
#include "platform/anim/particle_effect.h"

#include <glm/common.hpp>

#include "platform/core/object.h"
#include "platform/render/screen.h"

namespace gb {

ParticleEffect::ParticleEffect(std::string_view name, ParticleOptions options)
    : ParticleEffect(EffectData::load(name), options) {}

ParticleEffect::ParticleEffect(std::shared_ptr<const EffectData> data, ParticleOptions options)
    : ParticlePlayer(std::move(data), options, 1 / Screen::kDesignPixelsPerUnit) {}

void ParticleEffect::on_enable() {
    Renderer::on_enable();
    start_playing(*this);
}

void ParticleEffect::on_disable() {
    Renderer::on_disable();
    stop_playing();
}

// With the world matrix here, loose particles are stored in world units and build() returns world
// corners.
glm::mat3 ParticleEffect::emitter_space() const {
    return object().world_matrix();
}

void ParticleEffect::draw(DrawList& list, const View& view) {
    if (!has_data() || !visible) return;
    m_quads.clear();
    build(m_quads, m_tint);
    for (const ParticleQuad& q : m_quads) {
        glm::vec2 lo = q.corners[0], hi = q.corners[0];
        // A quad may be rotated, so its bounds are taken over all four corners.
        for (const glm::vec2& c : q.corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
        if (!view.visible(lo, hi)) continue;
        // Same corner order as build(): top left, top right, bottom right, bottom left.
        const glm::vec2 uv[4] = {q.uv_min, {q.uv_max.x, q.uv_min.y}, q.uv_max, {q.uv_min.x, q.uv_max.y}};
        Vertex corners[4];
        for (int k = 0; k < 4; ++k) corners[k] = {view.to_screen(q.corners[k]), uv[k], q.color};
        list.add_quad({sort_key(), q.texture, q.blend, std::nullopt}, corners);
    }
}

}  // namespace gb
