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
    m_quads.clear();
    m_skeleton->build_mesh(m_quads);
    for (const SkeletonQuad& q : m_quads) {
        mesh.use(q.texture, q.additive ? Blend::Additive : blend);
        const int base = static_cast<int>(mesh.vertices.size());
        const glm::vec2 uv[4] = {q.uv_min, {q.uv_max.x, q.uv_min.y}, q.uv_max, {q.uv_min.x, q.uv_max.y}};
        for (int k = 0; k < 4; ++k)
            mesh.vertices.push_back({q.corners[k] * Screen::kDesignPixelsPerUnit, uv[k], q.color});
        for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
    }
}

}  // namespace gb
