/*
 * Holds a skeleton that may be absent and advances it through one list shared by all players.
 * start_playing() enters the player, the list's callback updates its skeleton by Time::delta, and
 * stop_playing() takes it out, at the latest in the destructor.
 */
#include "platform/anim/skeleton_player.h"

#include "platform/anim/animate_list.h"
#include "platform/core/time.h"

namespace gb {

namespace {
AnimateList<SkeletonPlayer>& playing() {
    static AnimateList<SkeletonPlayer> list("skeletons", [](SkeletonPlayer& p) {
        // An empty player can be listed too, and skeleton() would throw for it.
        if (p.valid()) p.skeleton().update(Time::delta);
    });
    return list;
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
    playing().add(owner, *this);
}

void SkeletonPlayer::stop_playing() {
    playing().remove(*this);
}

}  // namespace gb
