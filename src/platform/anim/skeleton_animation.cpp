/*
 * Ties a skeleton to an object in the world: playback starts and stops with the enable and disable
 * steps, and draw only turns the current pose into screen quads. Time does not move in draw, so a
 * hidden or culled skeleton loses no events by it.
 */
#include "platform/anim/skeleton_animation.h"

#include "platform/core/object.h"

namespace gb {

SkeletonAnimation::SkeletonAnimation(std::string_view name) : SkeletonAnimation(SkeletonData::load(name)) {}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : SkeletonPlayer(std::move(data)) {}

void SkeletonAnimation::on_enable() {
    Renderer::on_enable();
    start_playing(*this);
}

void SkeletonAnimation::on_disable() {
    Renderer::on_disable();
    stop_playing();
}

void SkeletonAnimation::draw(DrawList& list, const View& view) {
    if (!m_skeleton || !visible) return;
    // The buffer is a member so its memory is reused; build_mesh appends, so it has to be emptied
    // first.
    m_quads.clear();
    m_skeleton->build_mesh(m_quads);
    const Object& o = object();
    for (const SkeletonQuad& q : m_quads) {
        glm::vec2 world[4];
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (int k = 0; k < 4; ++k) {
            world[k] = o.transform_point(q.corners[k]);
            lo = glm::min(lo, world[k]);
            hi = glm::max(hi, world[k]);
        }
        // Culled quad by quad, by the bounds of the transformed corners.
        if (!view.visible(lo, hi)) continue;
        const glm::vec2 uv[4] = {q.uv_min, {q.uv_max.x, q.uv_min.y}, q.uv_max, {q.uv_min.x, q.uv_max.y}};
        Vertex corners[4];
        for (int k = 0; k < 4; ++k) corners[k] = {view.to_screen(world[k]), uv[k], q.color};
        list.add_quad({sort_key(), q.texture, q.additive ? Blend::Additive : Blend::Alpha, std::nullopt}, corners);
    }
}

}  // namespace gb
