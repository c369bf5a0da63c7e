/*
 * Compares each state's time with the one from the frame before, and sends OnShow or OnHide to the
 * UIController when it crosses 1.
 */
#include "ui/forms/ui_controller_state_machine.h"

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "ui/forms/ui_controller.h"

namespace gb {

void UIControllerStateMachine::on_state_enter(Animator&, const AnimatorStateInfo& state, int) {
    normalizedTimes[state.full_path_hash] = 0;
}

void UIControllerStateMachine::on_state_update(Animator& animator, const AnimatorStateInfo& state, int) {
    const float before = normalizedTimes[state.full_path_hash];
    const float now = state.normalized_time;
    normalizedTimes[state.full_path_hash] = now;
    // Going from 0.98 to 1.03 reports; going on from 1.03 to 2.01 does not, because the earlier
    // time was already past 1.
    if (before >= 1.0f || now < 1.0f) return;
    if (state.is_name("Show")) {
        animator.object().send(&UIController::OnShow);
    } else if (state.is_name("Hide") && !animator.get_bool("Is Show")) {
        // If showing was asked again during "Hide", its end must not disable the popup.
        animator.object().send(&UIController::OnHide);
    }
}

void watch_popup_states(AnimatorController& graph) {
    for (const char* name : {"Show", "Hide"})
        if (AnimatorState* state = graph.state(name)) state->add_behaviour<UIControllerStateMachine>();
}

}  // namespace gb
