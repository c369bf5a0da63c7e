/*
 * Builds the graph and looks things up in it. The add functions append to the controller, with
 * states and any-state transitions going to the first layer, and return a reference so that calls
 * chain. Lookups go by name through a linear search, and the first of several equal names wins.
 */
#include "platform/anim/animator_controller.h"

namespace gb {

AnimatorState& AnimatorState::add_transition(AnimatorTransition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

int AnimatorLayer::find(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

// Gives -1 only for a layer with no states; a default_state that names no state falls back to
// index 0, as an empty one does.
int AnimatorLayer::default_index() const {
    if (states.empty()) return -1;
    const int found = default_state.empty() ? 0 : find(default_state);
    return found < 0 ? 0 : found;
}

AnimatorController& AnimatorController::add_bool(std::string name, bool value) {
    parameters.push_back({std::move(name), ParameterKind::Bool, value ? 1.0f : 0.0f});
    return *this;
}
AnimatorController& AnimatorController::add_trigger(std::string name) {
    parameters.push_back({std::move(name), ParameterKind::Trigger, 0});
    return *this;
}
AnimatorController& AnimatorController::add_int(std::string name, int value) {
    // Parameters of each kind share one float field, so whole numbers are exact only up to
    // 16777216 in magnitude.
    parameters.push_back({std::move(name), ParameterKind::Int, static_cast<float>(value)});
    return *this;
}
AnimatorController& AnimatorController::add_float(std::string name, float value) {
    parameters.push_back({std::move(name), ParameterKind::Float, value});
    return *this;
}

// The reference points into the states vector, so a later add_state may reallocate and leave it
// dangling; finish with one state before adding the next.
AnimatorState& AnimatorController::add_state(std::string name, std::shared_ptr<const AnimationClip> clip) {
    auto& states = layers.front().states;
    states.push_back({});
    states.back().name = std::move(name);
    states.back().clip = std::move(clip);
    return states.back();
}

AnimatorController& AnimatorController::add_any_state(AnimatorTransition transition) {
    layers.front().any_state.push_back(std::move(transition));
    return *this;
}

AnimatorState* AnimatorController::state(std::string_view name, int layer) {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return nullptr;
    const int i = layers[layer].find(name);
    return i < 0 ? nullptr : &layers[layer].states[i];
}

uint32_t state_hash(std::string_view layer, std::string_view state) {
    // FNV-1a over "<layer>.<state>".
    uint32_t h = 2166136261u;
    auto mix = [&](std::string_view s) {
        // Bytes are taken as unsigned so that those above 127 are not sign-extended before the
        // xor, and the product wraps modulo 2^32.
        for (unsigned char c : s) h = (h ^ c) * 16777619u;
    };
    mix(layer);
    mix(".");
    mix(state);
    return h;
}

}  // namespace gb
