#include "platform/anim/skeleton_player.h"

#include <algorithm>
#include <vector>

#include "platform/core/loop.h"
#include "platform/core/time.h"

namespace gb {

namespace {
struct Playing {
    Ref<Component> owner;
    SkeletonPlayer* player;
};

std::vector<Playing>& playing() {
    static std::vector<Playing> list;
    return list;
}

// A copy, so that a handler that enables or disables skeletons does not upset the walk.
void play_all() {
    const std::vector<Playing> all = playing();
    for (const Playing& p : all) {
        Component* owner = p.owner.get();
        if (!owner || !owner->active_and_enabled() || !p.player->valid()) continue;
        guarded(*owner, "skeleton", [&] { p.player->skeleton().update(Time::delta); });
    }
}
}  // namespace

SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const SkeletonData> data) {
    if (data) m_skeleton.emplace(std::move(data));
}

SkeletonPlayer::~SkeletonPlayer() {
    stop_playing();
}

Skeleton& SkeletonPlayer::skeleton() {
    if (!m_skeleton) throw EmptyRefError("use of a skeleton that did not load");
    return *m_skeleton;
}

const Skeleton& SkeletonPlayer::skeleton() const {
    if (!m_skeleton) throw EmptyRefError("use of a skeleton that did not load");
    return *m_skeleton;
}

Color SkeletonPlayer::tint() const {
    return m_skeleton ? m_skeleton->tint : Color::white();
}

void SkeletonPlayer::set_tint(Color color) {
    if (m_skeleton) m_skeleton->tint = color;
}

void SkeletonPlayer::start_playing(Component& owner) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Loop::add_system(Loop::Stage::Animate, "skeletons", play_all);
    }
    playing().push_back({Ref<Component>(owner), this});
}

void SkeletonPlayer::stop_playing() {
    std::erase_if(playing(), [this](const Playing& p) { return p.player == this; });
}

}  // namespace gb
