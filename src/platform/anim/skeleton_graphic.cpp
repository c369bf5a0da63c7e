/*
 * Draws a skeleton as part of a canvas: SkeletonPlayer advances the pose while the element is
 * enabled, and populate() turns the current pose into textured quads in canvas units.
 */
#include "platform/anim/skeleton_graphic.h"

#include "platform/render/screen.h"

namespace gb {

SkeletonGraphic::SkeletonGraphic(std::string_view name) : SkeletonGraphic(SkeletonData::load(name)) {}

SkeletonGraphic::SkeletonGraphic(std::shared_ptr<const SkeletonData> data) : SkeletonPlayer(std::move(data)) {
    raycast_target = false;
}

void SkeletonGraphic::on_enable() {
    start_playing(*this);
}

void SkeletonGraphic::on_disable() {
    stop_playing();
}

void SkeletonGraphic::populate(GraphicMesh& mesh) {
    if (!m_skeleton) return;
    // clear() keeps the vector's capacity, so repeated calls reuse one buffer.
    m_quads.clear();
    m_skeleton->build_mesh(m_quads);
    for (const SkeletonQuad& q : m_quads) {
        mesh.use(q.texture, q.additive ? Blend::Additive : blend);
        glm::vec2 corners[4];
        for (int k = 0; k < 4; ++k) corners[k] = q.corners[k] * Screen::kDesignPixelsPerUnit;
        mesh.quad(corners, q.uv_min, q.uv_max, q.color);
    }
}

}  // namespace gb
