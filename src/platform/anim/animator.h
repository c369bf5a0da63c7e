#pragma once
// The animation state machine on an object: runs an AnimatorController on the Animate stage, moves between its
// states by the transitions, and sets the properties its clips key on the object and its descendants. Every
// property that any clip of the graph keys is written each frame, back to the value it had when the graph was
// bound where the current state leaves it alone.
//
// Deactivating the object resets the machine to its default state and parameters, unless keep_state_on_disable.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

enum class AnimatorUpdateMode { Scaled, Unscaled };

class Animator : public Component {
public:
    float speed = 1;
    AnimatorUpdateMode update_mode = AnimatorUpdateMode::Scaled;
    bool keep_state_on_disable = false;

    void set_controller(std::shared_ptr<const AnimatorController> controller);
    bool has_controller() const { return m_controller != nullptr; }
    // Bound to its graph: it has a controller and its object has been active. Parameters and play work before.
    bool initialized() const { return m_controller && m_bound; }
    const AnimatorController* controller() const { return m_controller.get(); }

    // Parameters. An unknown name logs once and reads as false or 0.
    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    void set_integer(std::string_view name, int value);
    int get_integer(std::string_view name) const;
    void set_float(std::string_view name, float value);
    float get_float(std::string_view name) const;
    bool has_parameter(std::string_view name) const;

    // The state that runs (the source while a cross-fade runs).
    AnimatorStateInfo current_state(int layer = 0) const;
    AnimatorStateInfo next_state(int layer = 0) const;
    bool in_transition(int layer = 0) const;
    // Goes to the state at once, at a normalised time; an unknown name logs.
    void play(std::string_view state, int layer = 0, float normalized_time = 0);
    // Back to the default states, with default parameters.
    void reset();
    // Moves on by seconds of animation time and applies the pose; the Animate stage calls it.
    void advance(float seconds);

protected:
    void awake() override;
    void on_enable() override;
    void on_disable() override;

private:
    struct Binding {
        Ref<Object> target;
        std::string path;
        ClipProperty property;
        glm::vec4 default_value{0};
        SpriteRef default_picture;
    };
    struct Cursor {
        int state = -1;
        float time = 0;  // seconds into the state, at its speed
    };
    struct LayerRun {
        Cursor current, next;
        bool transitioning = false, entered = false;
        float fade_elapsed = 0, fade_duration = 0;
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // by state
    };

    void start_graph();
    void bind();
    int parameter(std::string_view name) const;
    bool holds(const AnimatorTransition& t, const LayerRun& run, int layer) const;
    void consume_triggers(const AnimatorTransition& t);
    bool try_transitions(int layer);
    void begin_transition(int layer, const AnimatorTransition& t, int target);
    void finish_transition(int layer);
    void notify(int layer, int state, int hook);
    AnimatorStateInfo info(int layer, const Cursor& cursor) const;
    void apply_pose();
    void sample_into(const AnimatorState& state, float time, std::vector<glm::vec4>& values,
                     std::vector<SpriteRef>& pictures) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<float> m_values;  // parameter values
    std::vector<LayerRun> m_layers;
    std::vector<Binding> m_bindings;
    std::unordered_map<const ClipTrack*, int> m_track_binding;
    bool m_bound = false;
    int m_resets = 0;  // rises on every reset, so a pass that a hook reset stops
    mutable std::vector<std::string> m_warned;
};

}  // namespace gb
