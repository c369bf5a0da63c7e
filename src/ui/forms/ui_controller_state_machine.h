#pragma once
// Watches a popup's "Show" and "Hide" states and tells the UIController on the Animator's object when one has
// played once to its end: "Show" always, "Hide" only while "Is Show" is false. A looping state reports once per entry.

#include <cstdint>
#include <unordered_map>

#include "platform/anim/animator_controller.h"

namespace gb {

class UIControllerStateMachine : public StateBehaviour {
public:
    void on_state_enter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void on_state_update(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    std::unordered_map<uint32_t, float> normalizedTimes;  // by state hash: the time seen in the previous frame
};

// Hangs the watcher on the graph's "Show" and "Hide" states.
void watch_popup_states(AnimatorController& graph);

}  // namespace gb
