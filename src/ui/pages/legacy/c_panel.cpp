#include "ui/pages/legacy/c_panel.h"

#include <algorithm>

#include "platform/anim/animation_clip.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "ui/pages/legacy/clip_pose.h"

namespace gb {

namespace {
// The longest real frame a clip takes in one step, so that a stall does not skip a whole motion.
constexpr float kMaxFrameSeconds = 1.0f / 3;
}  // namespace

const AnimationClip* CPanel::clip(const std::string& name) const {
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second.get();
}

void CPanel::SetActive(bool on) {
    if (object().active_self() == on) return;
    currentClip.clear();
    if (on) {
        object().set_active(true);
        if (show.empty()) return;
        currentClip = show;
        m_time = 0;  // a clip starts from its beginning, whatever the last one reached
        step();
        if (!currentClip.empty()) play(show);
        return;
    }
    if (hide.empty()) {
        object().set_active(false);
        return;
    }
    currentClip = hide;
    play(hide);
}

void CPanel::play(const std::string& name) {
    m_time = 0;
    if (const AnimationClip* c = clip(name)) apply_clip(object(), *c, 0);
    ++uiAnimation;
    m_counted = true;
    take_touches(false);
}

void CPanel::update() {
    if (!currentClip.empty()) step();
}

void CPanel::step() {
    const AnimationClip* c = clip(currentClip);
    m_time += std::min(Time::unscaled_delta, kMaxFrameSeconds);
    if (c) apply_clip(object(), *c, m_time);
    if (c && m_time < c->length) return;
    const bool hiding = currentClip == hide;
    currentClip.clear();
    // A clip that ended in its first step was never counted as running.
    if (m_counted) --uiAnimation;
    m_counted = false;
    take_touches(true);
    if (hiding) object().set_active(false);
}

void CPanel::take_touches(bool takes) {
    CanvasGroup* group = get<CanvasGroup>();
    if (!group && takes) return;
    if (!group) group = &object().add<CanvasGroup>();
    group->blocks_raycasts = takes;
}

}  // namespace gb
