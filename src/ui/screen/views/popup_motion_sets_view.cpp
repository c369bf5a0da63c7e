#include "ui/screen/views/popup_motion_sets_view.h"

#include "platform/anim/animator_controller.h"
#include "platform/core/object.h"
#include "ui/forms/ui_controller_state_machine.h"
#include "ui/kit/popup.h"
#include "ui/screen/popup_fitters.h"

namespace gb {

namespace {
struct MotionSize {
    float size, bounce;
};
// By set: tablets show more around a popup, so it settles smaller and bounces less; long screens bounce more.
constexpr MotionSize kSmall{0.9f, 0.5f};
constexpr MotionSize kNormal{1.0f, 1.0f};
constexpr MotionSize kLarge{1.0f, 1.6f};

// The clip with its scale keys fitted: every key times `size`, and an overshoot past the resting scale times
// `bounce` besides.
std::shared_ptr<const AnimationClip> fitted(const AnimationClip& clip, MotionSize fit) {
    auto copy = std::make_shared<AnimationClip>(clip);
    for (ClipTrack& track : copy->tracks) {
        if (track.property != ClipProperty::Scale) continue;
        for (Keyframe& key : track.keys) {
            const float v = key.value.x;
            key.value.x = key.value.y = fit.size * (v > 1 ? 1 + (v - 1) * fit.bounce : v);
        }
    }
    return copy;
}

std::shared_ptr<AnimatorController> fitted_motion(MotionSize fit) {
    auto motion = form_popup_motion();
    for (const char* name : {"Show", "Hide"}) {
        AnimatorState* state = motion->state(name);
        if (state && state->clip) state->clip = fitted(*state->clip, fit);
    }
    return motion;
}
}  // namespace

std::shared_ptr<AnimatorController> form_popup_motion() {
    auto motion = kit::popup_motion();
    motion->state("Hide")->behaviours.clear();
    watch_popup_states(*motion);
    return motion;
}

void add_popup_motion_sets() {
    Object& kept = Object::create("AnimatorManager");
    auto& sets = kept.add<AnimatorManager>();
    if (AnimatorManager::current.get() != &sets) return;  // the run's sets already live
    sets.PopupSmall = fitted_motion(kSmall);
    sets.PopupNormal = fitted_motion(kNormal);
    sets.PopupLarge = fitted_motion(kLarge);
}

}  // namespace gb
