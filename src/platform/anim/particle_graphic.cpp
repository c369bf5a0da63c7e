/*
 * Shows a particle effect as canvas geometry: loose particles are kept in the canvas's space, and
 * populate() carries the finished quads into the element's own space.
 */
#include "platform/anim/particle_graphic.h"

#include <glm/matrix.hpp>

#include "platform/core/object.h"
#include "platform/ui/canvas.h"

namespace gb {

ParticleGraphic::ParticleGraphic(std::string_view name, ParticleOptions options)
    : ParticleGraphic(EffectData::load(name), options) {}

ParticleGraphic::ParticleGraphic(std::shared_ptr<const EffectData> data, ParticleOptions options)
    : ParticlePlayer(std::move(data), options, 1) {
    raycast_target = false;
}

void ParticleGraphic::on_enable() {
    start_playing(*this);
}

void ParticleGraphic::on_disable() {
    stop_playing();
}

glm::mat3 ParticleGraphic::left_space_to_world() const {
    const Canvas* c = canvas();
    return c ? c->object().world_matrix() : glm::mat3(1);
}

// From the element to the world, then back into the canvas.
glm::mat3 ParticleGraphic::emitter_space() const {
    return glm::inverse(left_space_to_world()) * object().world_matrix();
}

void ParticleGraphic::populate(GraphicMesh& mesh) {
    m_quads.clear();
    build(m_quads, color());
    if (m_quads.empty()) return;
    // The inverse of emitter_space(): attached particles come back to the element's own space,
    // while loose ones shift against it as it moves.
    const glm::mat3 to_local = glm::inverse(object().world_matrix()) * left_space_to_world();
    for (const ParticleQuad& q : m_quads) {
        // An additive emitter stays additive; the others take the graphic's own blend.
        mesh.use(q.texture, q.blend == Blend::Additive ? Blend::Additive : blend);
        glm::vec2 corners[4];
        for (int k = 0; k < 4; ++k) corners[k] = glm::vec2(to_local * glm::vec3(q.corners[k], 1));
        mesh.quad(corners, q.uv_min, q.uv_max, q.color);
    }
}

}  // namespace gb
