/*
 * Starts tweens on scene objects and lets callers steer them through the Tween handle. The
 * starting functions wrap a property in a Channel, a getter and setter pair that works on a vec4
 * whatever the property's own type. start() puts that into a PropertyTween owned by the object and
 * passes it to the TweenRunner, and the handle shares this core. An empty handle ignores calls.
 * kill() and count() search the runner's list by owner.
 */
#include "platform/anim/tween.h"

#include <glm/geometric.hpp>

#include "platform/anim/looks.h"
#include "platform/anim/tween_core.h"
#include "platform/base/log.h"
#include "platform/render/properties.h"

namespace gb {

using detail::Channel;
using detail::PropertyTween;

// A paused tween still counts as active; an empty handle does not.
bool Tween::active() const {
    return m_core && !m_core->finished;
}
bool Tween::paused() const {
    return m_core && m_core->paused;
}
void Tween::kill() {
    if (m_core) m_core->stop();
}
void Tween::complete() {
    if (m_core) m_core->finish_now(true);
}
void Tween::pause() {
    if (m_core) m_core->paused = true;
}
void Tween::play() {
    if (m_core) m_core->paused = false;
}
Tween& Tween::on_start(std::function<void()> fn) {
    // One callback is held, so a second call replaces the first.
    if (m_core) m_core->on_start = std::move(fn);
    return *this;
}
Tween& Tween::on_update(std::function<void()> fn) {
    if (m_core) m_core->on_update = std::move(fn);
    return *this;
}
Tween& Tween::on_complete(std::function<void()> fn) {
    if (m_core) m_core->on_complete = std::move(fn);
    return *this;
}
Tween& Tween::from(float value) {
    return from(Color{value, 0, 0, 0});
}
Tween& Tween::from(glm::vec2 value) {
    return from(Color{value.x, value.y, 0, 0});
}
Tween& Tween::from(glm::vec3 value) {
    return from(Color{value.x, value.y, value.z, 0});
}
Tween& Tween::from(Color value) {
    if (m_core) m_core->set_from({value.r, value.g, value.b, value.a});
    return *this;
}

namespace tween {

namespace {
glm::vec4 v4(glm::vec2 v) {
    return {v, 0, 0};
}
glm::vec4 v4(glm::vec3 v) {
    return {v, 0};
}
glm::vec4 v4(float v) {
    return {v, 0, 0, 0};
}
glm::vec4 v4(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Color to_color(glm::vec4 v) {
    return {v.x, v.y, v.z, v.w};
}

Tween start(Object& owner, TweenChannel channel, Channel property, glm::vec4 to, float seconds,
            const TweenOptions& options) {
    // The channel is the kind of tween that kill() matches on, while the property does the reading
    // and writing.
    auto core = std::make_shared<PropertyTween>();
    core->owner = Ref<Object>(owner);
    core->channel = channel;
    core->options = options;
    core->property = std::move(property);
    core->to = to;
    core->seconds = seconds;
    detail::TweenRunner::add(core);
    return Tween(core);
}

// Getters and setters read the object afresh each time: components may come and go.
Channel position_channel(Object& object, bool world) {
    Ref<Object> ref(object);
    if (world) return {[ref] { return v4(ref->position()); }, [ref](glm::vec4 v) { ref->set_position(glm::vec3(v)); }};
    return {[ref] { return v4(ref->local_position()); }, [ref](glm::vec4 v) { ref->set_local_position(glm::vec3(v)); }};
}

Channel axis_channel(Object& object, bool world, int axis) {
    Ref<Object> ref(object);
    auto read = [ref, world] { return world ? ref->position() : ref->local_position(); };
    return {[read] { return v4(read()); },
            [ref, read, world, axis](glm::vec4 v) {
                // Reads the position again on each write, so the other axes keep changes made
                // meanwhile. With axis 1, a position of (3, 5, 0) and v = (0, 7, 0, 0), the result
                // is (3, 7, 0).
                glm::vec3 p = read();
                p[axis] = v[axis];
                world ? ref->set_position(p) : ref->set_local_position(p);
            }};
}

Channel scale_channel(Object& object) {
    Ref<Object> ref(object);
    return {[ref] { return v4(ref->local_scale()); }, [ref](glm::vec4 v) { ref->set_local_scale(glm::vec2(v)); }};
}

Channel rotation_channel(Object& object, bool world) {
    Ref<Object> ref(object);
    if (world) return {[ref] { return v4(ref->rotation()); }, [ref](glm::vec4 v) { ref->set_rotation(v.x); }};
    return {[ref] { return v4(ref->local_rotation()); }, [ref](glm::vec4 v) { ref->set_local_rotation(v.x); }};
}

template <class Target, class Get, class Set>
Channel component_channel(Object& object, Get get, Set set) {
    // The component is looked up on each call and no pointer is kept. If it has been removed since
    // the tween began, reading gives zeros and writing does nothing.
    Ref<Object> ref(object);
    return {[ref, get] {
                Target* target = ref->get<Target>();
                return target ? get(*target) : glm::vec4(0);
            },
            [ref, set](glm::vec4 v) {
                if (Target* target = ref->get<Target>()) set(*target, v);
            }};
}

// The empty handle lets a caller go on chaining, but callbacks set on it are dropped and never
// run.
Tween missing(const Object& object, const char* what, const char* needs) {
    log::warn("{} tween on {}: the object has no {}", what, object.path(), needs);
    return {};
}

// A sine of vibrato half-waves that shrinks evenly to 0 at u = 1, with negative swings multiplied
// by elasticity. With vibrato 4 and elasticity 0.5, u = 0.125 gives 1 * 0.875 = 0.875 and u =
// 0.375 gives -1 * 0.625 * 0.5 = -0.3125.
float punch_curve(float u, const PunchOptions& punch) {
    // Past the end 1 - u would turn negative and the swing would grow again.
    if (u >= 1) return 0;
    float s = std::sin(u * static_cast<float>(punch.vibrato) * 3.14159265f) * (1 - u);
    return s < 0 ? s * punch.elasticity : s;
}

Tween punch(Object& object, TweenChannel channel, Channel property, glm::vec4 amount, float seconds,
            PunchOptions options, const TweenOptions& tween_options) {
    // The target is a plain 0 because shape works from the start value and the amount alone. The
    // cast below holds since start() makes a PropertyTween.
    Tween t = start(object, channel, std::move(property), glm::vec4(0), seconds, tween_options);
    auto& core = static_cast<PropertyTween&>(*t.core());
    // punch_curve() is 0 at u = 0 and from u = 1 on, so the result begins and ends at the start
    // value.
    core.shape = [amount, options](glm::vec4 from, float u) { return from + amount * punch_curve(u, options); };
    core.additive = true;
    return t;
}

}  // namespace

Tween move(Object& o, glm::vec3 to, float s, TweenOptions opt) {
    return start(o, TweenChannel::Position, position_channel(o, true), v4(to), s, opt);
}
Tween move(Object& o, glm::vec2 to, float s, TweenOptions opt) {
    // A relative target is an offset, so 0 leaves z alone; an absolute one has to repeat the
    // current z. For an object at z 5 the target z is 0 when relative and 5 when absolute.
    const float z = opt.relative ? 0 : o.position().z;
    return move(o, glm::vec3(to, z), s, opt);
}
Tween move_local(Object& o, glm::vec3 to, float s, TweenOptions opt) {
    // Carries the same channel as the world version, so killing by channel does not tell the two
    // apart.
    return start(o, TweenChannel::Position, position_channel(o, false), v4(to), s, opt);
}
Tween move_local(Object& o, glm::vec2 to, float s, TweenOptions opt) {
    const float z = opt.relative ? 0 : o.local_position().z;
    return move_local(o, glm::vec3(to, z), s, opt);
}
Tween move_x(Object& o, float to, float s, TweenOptions opt) {
    return start(o, TweenChannel::PositionX, axis_channel(o, true, 0), v4(to), s, opt);
}
Tween move_y(Object& o, float to, float s, TweenOptions opt) {
    // The target must sit in y because axis_channel() writes v[axis]; v4(to) would put it in x and
    // send the object's y towards 0.
    return start(o, TweenChannel::PositionY, axis_channel(o, true, 1), {0, to, 0, 0}, s, opt);
}
Tween move_local_x(Object& o, float to, float s, TweenOptions opt) {
    return start(o, TweenChannel::PositionX, axis_channel(o, false, 0), v4(to), s, opt);
}
Tween move_local_y(Object& o, float to, float s, TweenOptions opt) {
    return start(o, TweenChannel::PositionY, axis_channel(o, false, 1), {0, to, 0, 0}, s, opt);
}
Tween scale(Object& o, glm::vec2 to, float s, TweenOptions opt) {
    return start(o, TweenChannel::Scale, scale_channel(o), v4(to), s, opt);
}
Tween scale(Object& o, float to, float s, TweenOptions opt) {
    return scale(o, glm::vec2(to), s, opt);
}
Tween rotate(Object& o, float degrees, float s, TweenOptions opt) {
    return start(o, TweenChannel::Rotation, rotation_channel(o, true), v4(degrees), s, opt);
}
Tween rotate_local(Object& o, float degrees, float s, TweenOptions opt) {
    return start(o, TweenChannel::Rotation, rotation_channel(o, false), v4(degrees), s, opt);
}

Tween fade(Object& o, float alpha, float s, TweenOptions opt) {
    if (!o.get<Fadable>() && !o.get<Tintable>()) return missing(o, "fade", "opacity or colour");
    // Two kinds of component qualify here, so reading and writing go through looks on the whole
    // object and not through component_channel().
    Ref<Object> ref(o);
    Channel channel{[ref] { return v4(looks::alpha(*ref)); }, [ref](glm::vec4 v) { looks::set_alpha(*ref, v.x); }};
    return start(o, TweenChannel::Alpha, std::move(channel), v4(alpha), s, opt);
}

Tween color(Object& o, Color to, float s, TweenOptions opt) {
    // Checked once, when the tween is made; component_channel() deals with a component that goes
    // away later.
    if (!o.get<Tintable>()) return missing(o, "colour", "colour");
    auto channel = component_channel<Tintable>(
        o, [](const Tintable& t) { return v4(t.color()); }, [](Tintable& t, glm::vec4 v) { t.set_color(to_color(v)); });
    return start(o, TweenChannel::Color, std::move(channel), v4(to), s, opt);
}

Tween fill(Object& o, float amount, float s, TweenOptions opt) {
    if (!o.get<Fillable>()) return missing(o, "fill", "fill amount");
    auto channel = component_channel<Fillable>(
        o, [](const Fillable& f) { return v4(f.fill_amount()); },
        [](Fillable& f, glm::vec4 v) { f.set_fill_amount(v.x); });
    return start(o, TweenChannel::Fill, std::move(channel), v4(amount), s, opt);
}

Tween ortho_size(Object& o, float size, float s, TweenOptions opt) {
    if (!o.get<Zoomable>()) return missing(o, "camera size", "camera");
    auto channel = component_channel<Zoomable>(
        o, [](const Zoomable& z) { return v4(z.ortho_size()); },
        [](Zoomable& z, glm::vec4 v) { z.set_ortho_size(v.x); });
    return start(o, TweenChannel::Size, std::move(channel), v4(size), s, opt);
}

namespace {
template <class T, class Convert>
Tween value_tween(Object& owner, T from, T to, float s, std::function<void(T)> apply, TweenOptions opt,
                  Convert convert) {
    // There is no property to read, so the getter gives back the start value passed in.
    glm::vec4 start_value = v4(from);
    Channel channel{[start_value] { return start_value; },
                    [apply = std::move(apply), convert](glm::vec4 v) {
                        // Calling an empty std::function would throw, so a tween given none runs
                        // without reporting its value.
                        if (apply) apply(convert(v));
                    }};
    return start(owner, TweenChannel::Value, std::move(channel), v4(to), s, opt);
}
}  // namespace

Tween value(Object& owner, float from, float to, float s, std::function<void(float)> apply, TweenOptions opt) {
    return value_tween<float>(owner, from, to, s, std::move(apply), opt, [](glm::vec4 v) { return v.x; });
}
Tween value(Object& owner, glm::vec2 from, glm::vec2 to, float s, std::function<void(glm::vec2)> apply,
            TweenOptions opt) {
    return value_tween<glm::vec2>(owner, from, to, s, std::move(apply), opt, [](glm::vec4 v) { return glm::vec2(v); });
}
Tween value(Object& owner, glm::vec3 from, glm::vec3 to, float s, std::function<void(glm::vec3)> apply,
            TweenOptions opt) {
    return value_tween<glm::vec3>(owner, from, to, s, std::move(apply), opt, [](glm::vec4 v) { return glm::vec3(v); });
}
Tween value(Object& owner, Color from, Color to, float s, std::function<void(Color)> apply, TweenOptions opt) {
    return value_tween<Color>(owner, from, to, s, std::move(apply), opt, to_color);
}

Tween punch_position(Object& o, glm::vec2 amount, float s, PunchOptions p, TweenOptions opt) {
    // Punches act on local values, and their own channels set them apart from a move, scale or
    // rotate on the same object.
    return punch(o, TweenChannel::PunchPosition, position_channel(o, false), v4(amount), s, p, opt);
}
Tween punch_scale(Object& o, glm::vec2 amount, float s, PunchOptions p, TweenOptions opt) {
    return punch(o, TweenChannel::PunchScale, scale_channel(o), v4(amount), s, p, opt);
}
Tween punch_rotation(Object& o, float degrees, float s, PunchOptions p, TweenOptions opt) {
    return punch(o, TweenChannel::PunchRotation, rotation_channel(o, false), v4(degrees), s, p, opt);
}

void kill(Object& object, bool complete) {
    auto list = detail::TweenRunner::running();  // completions may start tweens
    // A tween started by a completion is not in the copied list, so this call does not end it.
    // Nested tweens are passed over.
    for (auto& t : list)
        if (!t->nested && t->owner == &object) complete ? t->finish_now(true) : t->stop();
}

void kill(Object& object, TweenChannel channel, bool complete) {
    auto list = detail::TweenRunner::running();
    // The match is made by covers(), not by comparing channels for equality.
    for (auto& t : list)
        if (!t->nested && covers(channel, t->channel) && t->owner == &object)
            complete ? t->finish_now(true) : t->stop();
}

size_t count(const Object& object) {
    size_t n = 0;
    // Nothing in this loop changes the list, so no copy is needed. Finished tweens are left out,
    // while paused ones count.
    for (auto& t : detail::TweenRunner::running())
        if (!t->nested && !t->finished && t->owner.get() == &object) ++n;
    return n;
}

}  // namespace tween
}  // namespace gb
