/*
 * Runs state machines over keyframed clips and writes the mixed pose to object properties. Enabled
 * animators sit in one shared list, and a single frame system steps them through advance, which
 * takes each layer through entry, transitions, clocks and behaviour callbacks before apply_pose
 * writes the result. Parameter setters only store values; the next advance acts on them. A
 * callback may reset the animator, so code that continues after one first compares m_resets with
 * its earlier value and gives up if it changed.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/looks.h"
#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/render/properties.h"

namespace gb {

namespace {
enum Hook { Enter, Update, Exit };

// A static inside the function exists from the first call on, whatever the order of static
// initialisation.
std::vector<Animator*>& live() {
    static std::vector<Animator*> list;
    return list;
}

// Walks a copy of weak references, because a step may enable, disable or destroy animators and so
// change the live list. Each one is checked again just before its turn; one enabled during the
// walk waits for the next frame.
void run_all() {
    std::vector<Ref<Animator>> all(live().begin(), live().end());
    for (auto& ref : all)
        if (Animator* a = ref.get(); a && a->active_and_enabled())
            guarded(*a, "animation", [&] {
                a->advance((a->update_mode == AnimatorUpdateMode::Unscaled ? Time::unscaled_delta : Time::delta) *
                           a->speed);
            });
}

// Packs any property into a vec4, so that all of them can be blended alike. write unpacks the same
// layout, so the two switches must change together. A picture does not fit and goes out through
// the pointer, which is left untouched if the object has no Pictured component.
glm::vec4 read(const Object& o, ClipProperty property, SpriteRef* picture) {
    switch (property) {
        case ClipProperty::Position: return {o.local_position(), 0};
        case ClipProperty::Scale: return {o.local_scale(), 0, 0};
        case ClipProperty::Rotation: return {o.local_rotation(), 0, 0, 0};
        case ClipProperty::Alpha: return {looks::alpha(o), 0, 0, 0};
        case ClipProperty::Color: {
            const Color c = looks::color(o);
            return {c.r, c.g, c.b, c.a};
        }
        case ClipProperty::Active: return {o.active_self() ? 1.0f : 0.0f, 0, 0, 0};
        case ClipProperty::Picture:
            if (auto* p = o.get<Pictured>()) *picture = p->picture();
            return glm::vec4(0);
        case ClipProperty::Fill: return {looks::fill(o), 0, 0, 0};
    }
    return glm::vec4(0);
}

void write(Object& o, ClipProperty property, glm::vec4 v, const SpriteRef& picture) {
    switch (property) {
        case ClipProperty::Position: o.set_local_position(glm::vec3(v)); break;
        case ClipProperty::Scale: o.set_local_scale(glm::vec2(v)); break;
        case ClipProperty::Rotation: o.set_local_rotation(v.x); break;
        case ClipProperty::Alpha: looks::set_alpha(o, v.x); break;
        case ClipProperty::Color: looks::set_color(o, {v.x, v.y, v.z, v.w}); break;
        case ClipProperty::Active:
            // Written only on a change, so that set_active is not called every frame for a state
            // that already holds.
            if (o.active_self() != (v.x > 0.5f)) o.set_active(v.x > 0.5f);
            break;
        case ClipProperty::Picture:
            if (auto* p = o.get<Pictured>(); p && p->picture() != picture) p->set_picture(picture);
            break;
        case ClipProperty::Fill: looks::set_fill(o, v.x); break;
    }
}
}  // namespace

// One system steps every animator, so only the first awake registers it.
void Animator::awake() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Loop::add_system(Loop::Stage::Animate, "animators", run_all);
    }
}

void Animator::on_enable() {
    live().push_back(this);
    // Catches a controller that was set while the animator was disabled.
    if (m_controller && !m_bound) bind();
}

// The bindings stay, so the default values read at the first bind still apply after the animator
// is enabled again. Unless keep_state_on_disable is set, parameters and states go back to their
// defaults.
void Animator::on_disable() {
    std::erase(live(), this);
    if (!keep_state_on_disable) reset();
}

// The track map is keyed by addresses inside the old controller's clips, so it has to be emptied
// with it. The graph starts at once, which lets parameters be set on a disabled animator; binding
// waits until it is enabled.
void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_bound = false;
    m_bindings.clear();
    m_track_binding.clear();
    m_layers.clear();
    if (!m_controller) return;
    start_graph();
    if (active_and_enabled()) bind();
}

void Animator::start_graph() {
    m_values.clear();
    for (auto& p : m_controller->parameters) m_values.push_back(p.value);
    m_layers.clear();
    m_layers.resize(m_controller->layers.size());
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const AnimatorLayer& layer = m_controller->layers[i];
        m_layers[i].current.state = layer.default_index();
        // Every state gets a list, even an empty one, because notify indexes the lists by state.
        // The behaviours are made anew here, so animators that share a controller do not share
        // them.
        for (const AnimatorState& state : layer.states) {
            auto& list = m_layers[i].behaviours.emplace_back();
            for (auto& make : state.behaviours) list.push_back(make());
        }
    }
}

// Gives each distinct pair of path and property one binding, shared by all clips and layers that
// key it: two clips on the alpha of "Panel" and one on its scale make two bindings. The current
// values are read as defaults, so this must run before the first pose is written, or animated
// values would be taken for the resting ones.
void Animator::bind() {
    m_bound = true;
    for (const AnimatorLayer& layer : m_controller->layers) {
        for (const AnimatorState& state : layer.states) {
            if (!state.clip) continue;
            for (const ClipTrack& track : state.clip->tracks) {
                auto same = [&](const Binding& b) { return b.path == track.path && b.property == track.property; };
                auto it = std::find_if(m_bindings.begin(), m_bindings.end(), same);
                if (it == m_bindings.end()) {
                    Binding b{{}, track.path, track.property, glm::vec4(0), nullptr};
                    Object* target = track.path.empty() ? &object() : object().find_child(track.path);
                    if (target) {
                        b.target = Ref<Object>(target);
                        b.default_value = read(*target, track.property, &b.default_picture);
                    } else {
                        log::warn("animator on {}: clip \"{}\" keys \"{}\", which is not there", object().path(),
                                  state.clip->name, track.path);
                    }
                    // A binding without a target is kept as well: the indexes stay valid, the
                    // warning is not repeated for the same pair, and apply_pose passes over it.
                    m_bindings.push_back(std::move(b));
                    it = m_bindings.end() - 1;
                }
                m_track_binding[&track] = static_cast<int>(it - m_bindings.begin());
            }
        }
    }
}

// The counter goes up first and tells any caller further up the stack that its layer state is
// stale. Behaviours get no exit call; with entered cleared, the next advance sends Enter for the
// default state.
void Animator::reset() {
    ++m_resets;
    if (!m_controller) return;
    for (size_t i = 0; i < m_values.size(); ++i) m_values[i] = m_controller->parameters[i].value;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        LayerRun& run = m_layers[i];
        run.current = {m_controller->layers[i].default_index(), 0};
        run.next = {};
        run.transitioning = run.entered = false;
        run.fade_elapsed = run.fade_duration = 0;
    }
}

// Returns the index into m_values, which runs parallel to the controller's parameters, or -1. An
// unknown name is logged once per animator, as callers may ask every frame.
int Animator::parameter(std::string_view name) const {
    if (m_controller)
        for (size_t i = 0; i < m_controller->parameters.size(); ++i)
            if (m_controller->parameters[i].name == name) return static_cast<int>(i);
    if (std::find(m_warned.begin(), m_warned.end(), name) == m_warned.end()) {
        m_warned.emplace_back(name);
        log::warn("animator on {}: no parameter \"{}\"", object().path(), name);
    }
    return -1;
}

// Asks without the warning that parameter() would log.
bool Animator::has_parameter(std::string_view name) const {
    if (!m_controller) return false;
    return std::any_of(m_controller->parameters.begin(), m_controller->parameters.end(),
                       [&](const AnimatorParameter& p) { return p.name == name; });
}

void Animator::set_bool(std::string_view name, bool value) {
    if (int i = parameter(name); i >= 0) m_values[i] = value ? 1.0f : 0.0f;
}
bool Animator::get_bool(std::string_view name) const {
    const int i = parameter(name);
    return i >= 0 && m_values[i] != 0;
}
// A trigger is a bool that stays up until a transition that tests it begins, or until it is reset.
void Animator::set_trigger(std::string_view name) {
    set_bool(name, true);
}
void Animator::reset_trigger(std::string_view name) {
    set_bool(name, false);
}
// All kinds share one float array, so integers are exact only up to 16,777,216 in size.
void Animator::set_integer(std::string_view name, int value) {
    set_float(name, static_cast<float>(value));
}
int Animator::get_integer(std::string_view name) const {
    return static_cast<int>(get_float(name));
}
void Animator::set_float(std::string_view name, float value) {
    if (int i = parameter(name); i >= 0) m_values[i] = value;
}
float Animator::get_float(std::string_view name) const {
    const int i = parameter(name);
    return i >= 0 ? m_values[i] : 0;
}

AnimatorStateInfo Animator::info(int layer, const Cursor& cursor) const {
    AnimatorStateInfo out;
    if (!m_controller || cursor.state < 0) return out;
    const AnimatorLayer& l = m_controller->layers[layer];
    const AnimatorState& s = l.states[cursor.state];
    out.name = s.name;
    out.full_path_hash = state_hash(l.name, s.name);
    out.length = s.length();
    out.speed = s.speed;
    out.loop = s.clip && s.clip->loop;
    // Not wrapped for loops: 2.5 seconds into a one-second state reads 2.5. A state without length
    // reads 1, as if it had finished.
    out.normalized_time = out.length > 0 ? cursor.time / out.length : 1;
    return out;
}

AnimatorStateInfo Animator::current_state(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return {};
    return info(layer, m_layers[layer].current);
}

AnimatorStateInfo Animator::next_state(int layer) const {
    if (!in_transition(layer)) return {};
    return info(layer, m_layers[layer].next);
}

bool Animator::in_transition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(m_layers.size()) && m_layers[layer].transitioning;
}

void Animator::notify(int layer, int state, int hook) {
    LayerRun& run = m_layers[layer];
    // Outside a fade the current cursor is used; during one, a state other than the current must
    // be the incoming one.
    const Cursor cursor = state == run.current.state || !run.transitioning ? run.current : run.next;
    const AnimatorStateInfo state_info = info(layer, {state, cursor.time});
    const int resets = m_resets;
    for (auto& behaviour : run.behaviours[state]) {
        guarded(*this, "state behaviour", [&] {
            switch (hook) {
                case Enter: behaviour->on_state_enter(*this, state_info, layer); break;
                case Update: behaviour->on_state_update(*this, state_info, layer); break;
                default: behaviour->on_state_exit(*this, state_info, layer); break;
            }
        });
        // After a reset the remaining behaviours are not told about a state that the animator has
        // left.
        if (resets != m_resets) return;
    }
}

// Every condition must hold, and an unknown parameter counts as not met. Normalized time keeps
// growing in a loop, so an exit time of 0.9 holds from 90% of the first pass onwards, not just
// near the end of each pass.
bool Animator::holds(const AnimatorTransition& t, const LayerRun& run, int layer) const {
    // Without this a transition with no conditions and no exit time would fire at once.
    if (t.conditions.empty() && !t.exit_time) return false;
    if (t.exit_time && info(layer, run.current).normalized_time < *t.exit_time) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const int i = parameter(c.parameter);
        if (i < 0) return false;
        const float v = m_values[i];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            case ConditionMode::Equals: ok = v == c.threshold; break;
            case ConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Lowers only the triggers that the chosen transition tests; bools and numbers stay. It runs
// before the Enter callbacks, so a trigger raised in one of them is not lost.
void Animator::consume_triggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const int i = parameter(c.parameter);
        if (i >= 0 && m_controller->parameters[i].kind == ParameterKind::Trigger) m_values[i] = 0;
    }
}

// Starts at most one transition. List order is priority, with the any-state ones ahead of the
// state's own. A running fade blocks all of them, so a trigger raised meanwhile stays up until the
// fade ends.
bool Animator::try_transitions(int layer) {
    LayerRun& run = m_layers[layer];
    if (run.transitioning) return false;
    const AnimatorLayer& l = m_controller->layers[layer];
    for (const AnimatorTransition& t : l.any_state) {
        const int target = l.find(t.to);
        if (target < 0 || (target == run.current.state && !t.can_transition_to_self)) continue;
        if (holds(t, run, layer)) return begin_transition(layer, t, target), true;
    }
    for (const AnimatorTransition& t : l.states[run.current.state].transitions) {
        const int target = l.find(t.to);
        if (target >= 0 && holds(t, run, layer)) return begin_transition(layer, t, target), true;
    }
    return false;
}

void Animator::begin_transition(int layer, const AnimatorTransition& t, int target) {
    consume_triggers(t);
    LayerRun& run = m_layers[layer];
    const AnimatorLayer& l = m_controller->layers[layer];
    // Unless fixed in seconds, the duration is a fraction of the state being left: 0.25 of a
    // 2-second state fades for 0.5 seconds. The offset below is a fraction of the target's length.
    const float duration = t.fixed_duration ? t.duration : t.duration * l.states[run.current.state].length();
    run.next = {target, t.offset * l.states[target].length()};
    run.transitioning = true;
    run.fade_elapsed = 0;
    run.fade_duration = duration;
    const int resets = m_resets;
    // The target's Enter comes before the source's Exit, with or without a fade; play() sends them
    // the other way round.
    notify(layer, target, Enter);
    if (resets == m_resets && duration <= 0) finish_transition(layer);
}

void Animator::finish_transition(int layer) {
    LayerRun& run = m_layers[layer];
    const int leaving = run.current.state;
    const int resets = m_resets;
    // The source reports its exit while it still reads as current.
    run.transitioning = false;
    notify(layer, leaving, Exit);
    if (resets != m_resets) return;
    // The cursor keeps the time gathered during the fade, so the clip goes on without a jump.
    run.current = run.next;
    run.next = {};
}

// Jumps without a fade and ignores conditions. A normalized time of 0.5 starts a 2-second state at
// 1 second.
void Animator::play(std::string_view state, int layer, float normalized_time) {
    if (!m_controller || layer < 0 || layer >= static_cast<int>(m_layers.size())) return;
    const AnimatorLayer& l = m_controller->layers[layer];
    const int target = l.find(state);
    if (target < 0) {
        log::warn("animator on {}: no state \"{}\"", object().path(), state);
        return;
    }
    LayerRun& run = m_layers[layer];
    const int resets = m_resets;
    if (run.entered) notify(layer, run.current.state, Exit);
    if (resets != m_resets) return;
    run.transitioning = false;
    run.current = {target, normalized_time * l.states[target].length()};
    // Set before the callback, so that advance does not send a second Enter.
    run.entered = true;
    notify(layer, target, Enter);
}

// Transitions are tried before the clocks move, so a state that starts now already gains this
// frame's seconds. A reset in any callback abandons the frame without writing a pose.
void Animator::advance(float seconds) {
    if (!m_controller) return;
    if (!m_bound) bind();
    const int resets = m_resets;
    for (int i = 0; i < static_cast<int>(m_layers.size()); ++i) {
        LayerRun& run = m_layers[i];
        if (run.current.state < 0) continue;
        if (!run.entered) {
            run.entered = true;
            notify(i, run.current.state, Enter);
            if (resets != m_resets) return;
        }
        try_transitions(i);
        if (resets != m_resets) return;
        const auto& states = m_controller->layers[i].states;
        // State clocks follow the state's own speed, but the fade below does not: 0.2 seconds of
        // fade take as long at any state speed.
        run.current.time += seconds * states[run.current.state].speed;
        if (run.transitioning) {
            run.next.time += seconds * states[run.next.state].speed;
            run.fade_elapsed += seconds;
        }
        notify(i, run.current.state, Update);
        if (resets != m_resets) return;
        // Asked again because an Update callback may have called play, which ends the fade.
        if (run.transitioning) {
            notify(i, run.next.state, Update);
            if (resets != m_resets) return;
            if (run.fade_elapsed >= run.fade_duration) finish_transition(i);
            if (resets != m_resets) return;
        }
    }
    apply_pose();
}

// Overwrites only what the clip keys; other entries keep the default or the value of an earlier
// layer.
void Animator::sample_into(const AnimatorState& state, float time, std::vector<glm::vec4>& values,
                           std::vector<SpriteRef>& pictures) const {
    if (!state.clip) return;
    const AnimationClip& clip = *state.clip;
    // A looping one-second clip at 2.25 samples 0.25, while one that does not loop stays on its
    // end. A negative time in a loop, say -0.25, is brought to 0.75 by the next line.
    float t = clip.length > 0 ? (clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length)) : 0;
    if (t < 0) t += clip.length;
    for (const ClipTrack& track : clip.tracks) {
        auto it = m_track_binding.find(&track);
        if (it == m_track_binding.end() || track.keys.empty()) continue;
        const int b = it->second;
        if (track.property == ClipProperty::Picture || track.property == ClipProperty::Active) {
            // These two cannot be interpolated, so the key in force counts; a negative index falls
            // back to the first key.
            const int k = std::max(0, key_in_force(track.keys, t));
            if (track.property == ClipProperty::Picture) {
                if (k < static_cast<int>(track.pictures.size())) pictures[b] = track.pictures[k];
            } else {
                values[b] = track.keys[k].value;
            }
            continue;
        }
        values[b] = sample(track.keys, t);
    }
}

// Starts from the defaults every frame, so a property keyed in one state returns to rest when
// another state takes over. Layers apply in order, and a later one replaces what it keys.
void Animator::apply_pose() {
    if (m_bindings.empty()) return;
    std::vector<glm::vec4> values;
    std::vector<SpriteRef> pictures;
    for (const Binding& b : m_bindings) {
        values.push_back(b.default_value);
        pictures.push_back(b.default_picture);
    }
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const LayerRun& run = m_layers[i];
        if (run.current.state < 0) continue;
        const auto& states = m_controller->layers[i].states;
        if (!run.transitioning || run.fade_duration <= 0) {
            sample_into(states[run.current.state], run.current.time, values, pictures);
            continue;
        }
        // Both sides start from the pose so far, so a property keyed by one side alone blends with
        // the value beneath it: from a keyed 0 to a default 1, a quarter of the way gives 0.25.
        auto from_values = values, to_values = values;
        auto from_pictures = pictures, to_pictures = pictures;
        sample_into(states[run.current.state], run.current.time, from_values, from_pictures);
        sample_into(states[run.next.state], run.next.time, to_values, to_pictures);
        const float w = std::clamp(run.fade_elapsed / run.fade_duration, 0.0f, 1.0f);
        for (size_t k = 0; k < values.size(); ++k) {
            // On and off cannot be mixed, so the switch comes at half the fade, as it does for
            // pictures.
            const bool discrete = m_bindings[k].property == ClipProperty::Active;
            values[k] = discrete ? (w >= 0.5f ? to_values[k] : from_values[k])
                                 : from_values[k] + (to_values[k] - from_values[k]) * w;
            pictures[k] = w >= 0.5f ? to_pictures[k] : from_pictures[k];
        }
    }
    // Writing comes last, once per binding, so objects never show a half-mixed layer. Targets that
    // are gone are skipped.
    for (size_t k = 0; k < m_bindings.size(); ++k)
        if (Object* target = m_bindings[k].target.get()) write(*target, m_bindings[k].property, values[k], pictures[k]);
}

}  // namespace gb
