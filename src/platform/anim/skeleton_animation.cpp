#include "platform/anim/skeleton_animation.h"

#include <algorithm>

#include "platform/core/loop.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace gb {

namespace {
std::vector<SkeletonAnimation*>& live() {
    static std::vector<SkeletonAnimation*> list;
    return list;
}

void run_all() {
    std::vector<Ref<SkeletonAnimation>> all(live().begin(), live().end());
    for (auto& ref : all)
        if (SkeletonAnimation* s = ref.get(); s && s->valid() && s->active_and_enabled())
            guarded(*s, "skeleton", [&] { s->skeleton().update(Time::delta); });
}
}  // namespace

SkeletonAnimation::SkeletonAnimation(std::string_view name) : SkeletonAnimation(SkeletonData::load(name)) {}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) {
    if (data) m_skeleton.emplace(std::move(data));
}

Skeleton& SkeletonAnimation::skeleton() {
    if (!m_skeleton) throw EmptyRefError("use of a skeleton that did not load");
    return *m_skeleton;
}

const Skeleton& SkeletonAnimation::skeleton() const {
    if (!m_skeleton) throw EmptyRefError("use of a skeleton that did not load");
    return *m_skeleton;
}

Color SkeletonAnimation::color() const {
    return m_skeleton ? m_skeleton->tint : Color::white();
}

void SkeletonAnimation::set_color(Color color) {
    if (m_skeleton) m_skeleton->tint = color;
}

void SkeletonAnimation::awake() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Loop::add_system(Loop::Stage::Animate, "skeletons", run_all);
    }
}

void SkeletonAnimation::on_enable() {
    Renderer::on_enable();
    live().push_back(this);
}

void SkeletonAnimation::on_disable() {
    Renderer::on_disable();
    std::erase(live(), this);
}

void SkeletonAnimation::draw(DrawList& list, const View& view) {
    if (!m_skeleton || !visible) return;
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
        if (!view.visible(lo, hi)) continue;
        const glm::vec2 uv[4] = {q.uv_min, {q.uv_max.x, q.uv_min.y}, q.uv_max, {q.uv_min.x, q.uv_max.y}};
        Vertex corners[4];
        for (int k = 0; k < 4; ++k) corners[k] = {view.to_screen(world[k]), uv[k], q.color};
        list.add_quad({sort_key(), q.texture, q.additive ? Blend::Additive : Blend::Alpha, std::nullopt}, corners);
    }
}

}  // namespace gb
