#pragma once
// The graph an Animator runs: parameters, layers of states with clips, and transitions between them. Views build
// it in code; one graph may serve many Animators, each with its own parameter values and state behaviours.
//
//     auto graph = std::make_shared<AnimatorController>();
//     graph->add_bool("Is Show").add_trigger("Play");
//     graph->add_state("Hide", hide_clip).add_behaviour<PopupStates>();
//     graph->add_state("Show", show_clip).add_behaviour<PopupStates>();
//     graph->add_any_state({.to = "Show", .conditions = {{"Play"}, {"Is Show"}}});

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace gb {

class Animator;

enum class ParameterKind { Bool, Trigger, Int, Float };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    float value = 0;  // the default; bools and triggers are 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exit_time;  // normalised time of the source after which it may go
    float duration = 0;              // cross-fade: seconds, or a fraction of the source's length
    bool fixed_duration = true;
    float offset = 0;                     // normalised time at which the destination starts
    bool can_transition_to_self = false;  // any-state transitions only
};

// What a state looks like to behaviours and callers.
struct AnimatorStateInfo {
    std::string_view name;
    uint32_t full_path_hash = 0;  // of "<layer>.<state>"
    float normalized_time = 0;    // 1 at the end of the first pass; goes on growing
    float length = 0;             // seconds of one pass at speed 1
    float speed = 1;
    bool loop = false;
    bool is_name(std::string_view n) const { return name == n; }
};

// Hooks on a state, one instance per Animator. A hook may change parameters, play states or deactivate the object.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void on_state_enter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void on_state_update(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void on_state_exit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: a still state lasting one second
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;

    AnimatorState& add_transition(AnimatorTransition transition);
    template <class T, class... Args>
    AnimatorState& add_behaviour(Args... args) {
        behaviours.push_back([args...] { return std::make_unique<T>(args...); });
        return *this;
    }
    float length() const { return clip ? clip->length : 1.0f; }
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    std::string default_state;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> any_state;

    int find(std::string_view state) const;
    int default_index() const;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers{AnimatorLayer{}};

    AnimatorController& add_bool(std::string name, bool value = false);
    AnimatorController& add_trigger(std::string name);
    AnimatorController& add_int(std::string name, int value = 0);
    AnimatorController& add_float(std::string name, float value = 0);
    // On the first layer.
    AnimatorState& add_state(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorController& add_any_state(AnimatorTransition transition);
    AnimatorState* state(std::string_view name, int layer = 0);
};

uint32_t state_hash(std::string_view layer, std::string_view state);

}  // namespace gb
