/*
 * Finds the skeleton component on the element's own object and passes animation, skin, flip and
 * speed requests to it. Both classes go through skeleton(), which tries the lookup again while the
 * component is missing, so calls made before awake can still work and calls without a valid
 * skeleton do nothing. start subscribes Event to the skeleton's timeline events, and in
 * SetupAnimation the event named by EventDie ends the death animation. The canvas class also
 * remembers its last animation and skin, which DoResetAnimation needs.
 */
#include "ui/display/setup_animation.h"

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/core/object.h"

namespace gb {

void SetupAnimation::awake() {
    m_skeleton = get<SkeletonAnimation>();
}

void SetupAnimation::start() {
    if (Skeleton* s = skeleton()) s->subscribe(*this, &SetupAnimation::Event);
}

Skeleton* SetupAnimation::skeleton() {
    if (!m_skeleton) m_skeleton = get<SkeletonAnimation>();
    return m_skeleton && m_skeleton->valid() ? &m_skeleton->skeleton() : nullptr;
}

void SetupAnimation::Event(const SkeletonEvent& event) {
    if (event.name != EventDie) return;
    // Set before EndDie, so an override already sees the death as finished.
    IsEndDie = true;
    EndDie();
}

void SetupAnimation::SetAnimation(const std::string& name, bool loop) {
    Skeleton* s = skeleton();
    // The name is compared with what track 0 holds now, not with the last request.
    if (name.empty() || !s || s->current_animation(0) == name) return;
    s->set_animation(0, name, loop);
}

void SetupAnimation::SetDie() {
    if (!Die.empty()) SetAnimation(Die, false);
}

void SetupAnimation::SetFlipX(bool flip) {
    if (Skeleton* s = skeleton(); s && s->flip_x != flip) s->flip_x = flip;
}

void SetupAnimation::SetFlipY(bool flip) {
    if (Skeleton* s = skeleton(); s && s->flip_y != flip) s->flip_y = flip;
}

void SetupAnimation::SetSkin(const std::string& name) {
    if (Skeleton* s = skeleton()) s->set_skin(name);
}

void SetupAnimation::SetTimeScale(float scale) {
    if (Skeleton* s = skeleton()) s->time_scale = scale;
}

float SetupAnimation::GetTimeScale() {
    Skeleton* s = skeleton();
    return s ? s->time_scale : -1;
}

void SetupAnimationCanvas::awake() {
    m_graphic = get<SkeletonGraphic>();
}

void SetupAnimationCanvas::start() {
    InitEvent();
}

Skeleton* SetupAnimationCanvas::skeleton() {
    // Asked before its object first woke (a map section not shown yet), it finds the graphic itself.
    if (!m_graphic) m_graphic = get<SkeletonGraphic>();
    return m_graphic && m_graphic->valid() ? &m_graphic->skeleton() : nullptr;
}

void SetupAnimationCanvas::InitEvent() {
    if (Skeleton* s = skeleton()) s->subscribe(*this, &SetupAnimationCanvas::Event);
}

void SetupAnimationCanvas::SetSkin(const std::string& name) {
    Skeleton* s = skeleton();
    if (!s) return;
    s->set_skin(name);
    s->set_to_setup_pose();
    m_initial_skin = name;
}

void SetupAnimationCanvas::SetAnimation(const std::string& name, bool loop) {
    Skeleton* s = skeleton();
    // A one-shot that has ended is not replayed by the same name; DoResetAnimation does that. The
    // name is stored only once a skeleton exists, so a request made too early can be repeated.
    if (name.empty() || name == m_starting_animation || !s) return;
    m_starting_animation = name;
    s->set_animation(0, name, loop);
}

void SetupAnimationCanvas::DoResetAnimation(const std::string& name, bool loop) {
    Skeleton* s = skeleton();
    if (name.empty() || !s) return;
    s->clear_tracks();
    if (!m_initial_skin.empty()) s->set_skin(m_initial_skin);
    // The pose is reset after the skin is put back, so it is taken with that skin on.
    s->set_to_setup_pose();
    InitEvent();
    m_starting_animation = name;
    s->set_animation(0, name, loop);
}

}  // namespace gb
