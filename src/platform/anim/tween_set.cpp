/*
 * Plays named groups of property tweens and tells listeners when a whole group has ended. The
 * TweenStep functions only record what to do; TweenSet stores steps and listeners by id, and
 * nothing moves until restart. That kills the id's running tweens, rewinds each step through
 * start_step and counts the started ones in pending. Each completion reports to finished_one,
 * which runs the listeners when the count reaches zero. The generation number, raised by restart
 * and kill, shuts out completions of an earlier run.
 */
#include "platform/anim/tween_set.h"

#include "platform/anim/looks.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/render/properties.h"

namespace gb {

namespace {
using Kind = TweenStep::Kind;

TweenStep make(Kind kind, glm::vec4 to, float seconds, TweenOptions options) {
    TweenStep step;
    step.kind = kind;
    step.to = to;
    step.seconds = seconds;
    step.options = options;
    return step;
}

glm::vec4 v4(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// The value a step drives, read and written directly, for rewinding.
glm::vec4 read(Kind kind, const Object& o) {
    // Values are packed from x up, and write and start_step unpack the same components. A punch
    // reads the whole property it swings, so that a rewind also clears any swing left in it.
    switch (kind) {
        case Kind::Move: return {o.position(), 0};
        case Kind::MoveLocal:
        case Kind::PunchPosition: return {o.local_position(), 0};
        case Kind::Scale:
        case Kind::PunchScale: return {o.local_scale(), 0, 0};
        case Kind::Rotate: return {o.rotation(), 0, 0, 0};
        case Kind::RotateLocal: return {o.local_rotation(), 0, 0, 0};
        case Kind::Fade: return {looks::alpha(o), 0, 0, 0};
        case Kind::Color: return v4(looks::color(o));
        case Kind::Fill: return {looks::fill(o), 0, 0, 0};
    }
    return glm::vec4(0);
}

void write(Kind kind, Object& o, glm::vec4 v) {
    switch (kind) {
        case Kind::Move: o.set_position(glm::vec3(v)); break;
        case Kind::MoveLocal:
        case Kind::PunchPosition: o.set_local_position(glm::vec3(v)); break;
        case Kind::Scale:
        case Kind::PunchScale: o.set_local_scale(glm::vec2(v)); break;
        case Kind::Rotate: o.set_rotation(v.x); break;
        case Kind::RotateLocal: o.set_local_rotation(v.x); break;
        case Kind::Fade: looks::set_alpha(o, v.x); break;
        case Kind::Color: looks::set_color(o, {v.x, v.y, v.z, v.w}); break;
        case Kind::Fill: looks::set_fill(o, v.x); break;
    }
}
}  // namespace

TweenStep TweenStep::move(glm::vec3 to, float s, TweenOptions o) {
    return make(Kind::Move, {to, 0}, s, o);
}
TweenStep TweenStep::move_local(glm::vec3 to, float s, TweenOptions o) {
    return make(Kind::MoveLocal, {to, 0}, s, o);
}
TweenStep TweenStep::scale(glm::vec2 to, float s, TweenOptions o) {
    return make(Kind::Scale, {to, 0, 0}, s, o);
}
TweenStep TweenStep::scale(float to, float s, TweenOptions o) {
    return scale(glm::vec2(to), s, o);
}
TweenStep TweenStep::rotate(float d, float s, TweenOptions o) {
    return make(Kind::Rotate, {d, 0, 0, 0}, s, o);
}
TweenStep TweenStep::rotate_local(float d, float s, TweenOptions o) {
    return make(Kind::RotateLocal, {d, 0, 0, 0}, s, o);
}
TweenStep TweenStep::fade(float a, float s, TweenOptions o) {
    return make(Kind::Fade, {a, 0, 0, 0}, s, o);
}
TweenStep TweenStep::color(Color c, float s, TweenOptions o) {
    return make(Kind::Color, v4(c), s, o);
}
TweenStep TweenStep::fill(float a, float s, TweenOptions o) {
    return make(Kind::Fill, {a, 0, 0, 0}, s, o);
}
// For the punch kinds `to` holds the size of the swing, not an end value.
TweenStep TweenStep::punch_scale(glm::vec2 a, float s, TweenOptions o) {
    return make(Kind::PunchScale, {a, 0, 0}, s, o);
}
TweenStep TweenStep::punch_position(glm::vec2 a, float s, TweenOptions o) {
    return make(Kind::PunchPosition, {a, 0, 0}, s, o);
}

TweenSet& TweenSet::add(std::string id, TweenStep step) {
    m_entries[std::move(id)].steps.push_back(step);
    return *this;
}

// Creates the entry if need be, so an id can have listeners and no steps; has then returns false.
TweenSet& TweenSet::on_complete(std::string id, std::function<void()> listener) {
    m_entries[std::move(id)].listeners.push_back(std::move(listener));
    return *this;
}

TweenSet::Entry* TweenSet::find(std::string_view id) {
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}
const TweenSet::Entry* TweenSet::find(std::string_view id) const {
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

bool TweenSet::has(std::string_view id) const {
    const Entry* entry = find(id);
    return entry && !entry->steps.empty();
}

bool restart_if_present(TweenSet* set, std::string_view id) {
    if (!set || !set->has(id)) return false;
    set->restart(id);
    return true;
}

void open_tween(const Ref<TweenSet>& set, std::string_view id) {
    if (!set) return;
    set->object().set_active(true);
    restart_if_present(set.get(), id);
}

// Points at the stored steps, so edits count from the next restart. A start already kept in a step
// stays in use until it is emptied or overwritten.
std::vector<TweenStep>* TweenSet::steps(std::string_view id) {
    Entry* entry = find(id);
    return entry ? &entry->steps : nullptr;
}

Tween TweenSet::start_step(TweenStep& step, Object& target) {
    // Read on the first run only, so that a restart halfway does not take the halfway value as its
    // start: a relative move by 3 from x = 2 ends at x = 5 each time.
    if (!step.start) step.start = read(step.kind, target);
    // Written at once, so that the object shows its start value during the delay too. The from()
    // below stops the tween reading a live value when the delay ends.
    write(step.kind, target, *step.start);
    const glm::vec4 to = step.to;
    const glm::vec3 to3(to);
    const glm::vec2 to2(to);
    switch (step.kind) {
        case Kind::Move: return tween::move(target, to3, step.seconds, step.options).from(glm::vec3(*step.start));
        case Kind::MoveLocal:
            return tween::move_local(target, to3, step.seconds, step.options).from(glm::vec3(*step.start));
        case Kind::Scale: return tween::scale(target, to2, step.seconds, step.options).from(glm::vec2(*step.start));
        case Kind::Rotate: return tween::rotate(target, to.x, step.seconds, step.options).from(step.start->x);
        case Kind::RotateLocal:
            return tween::rotate_local(target, to.x, step.seconds, step.options).from(step.start->x);
        case Kind::Fade: return tween::fade(target, to.x, step.seconds, step.options).from(step.start->x);
        case Kind::Color:
            return tween::color(target, {to.x, to.y, to.z, to.w}, step.seconds, step.options)
                .from(Color{step.start->x, step.start->y, step.start->z, step.start->w});
        case Kind::Fill: return tween::fill(target, to.x, step.seconds, step.options).from(step.start->x);
        case Kind::PunchScale:
            return tween::punch_scale(target, to2, step.seconds, {}, step.options).from(glm::vec2(*step.start));
        case Kind::PunchPosition:
            return tween::punch_position(target, to2, step.seconds, {}, step.options).from(glm::vec3(*step.start));
    }
    return {};
}

void TweenSet::restart(std::string_view id) {
    Entry* entry = find(id);
    if (!entry) {
        log::warn("tween set on {} has no tweens named \"{}\"", object().path(), id);
        return;
    }
    // Killed before any step rewinds, so that a punch taking back its offset cannot shift a start
    // value just written.
    for (auto& t : entry->running) t.kill();
    entry->running.clear();
    const int generation = ++entry->generation;
    entry->pending = 0;
    const std::string name(id);
    Ref<TweenSet> self(this);
    for (auto& step : entry->steps) {
        Object* target = step.target ? step.target.get() : &object();
        if (!target) continue;
        Tween t = start_step(step, *target);
        // An empty handle, such as a fade on an object with neither Fadable nor Tintable, will not
        // complete; counting it would hold pending above zero for good.
        if (!t.active()) continue;
        ++entry->pending;
        t.on_complete([self, name, generation] {
            if (self) self->finished_one(name, generation);
        });
        entry->running.push_back(t);
    }
    // Nothing was started, so no completion will come: the listeners run now, before restart
    // returns.
    if (entry->pending == 0) finished_one(name, generation);
}

void TweenSet::finished_one(const std::string& id, int generation) {
    Entry* entry = find(id);
    if (!entry || entry->generation != generation) return;
    // With three steps pending goes 3, 2, 1, 0 and only the last completion gets past this line.
    // The direct call from restart arrives with 0 and gets past too.
    if (entry->pending > 0 && --entry->pending > 0) return;
    // Cleared before the listeners run, since one of them may restart the id and fill the list
    // anew.
    entry->running.clear();
    auto listeners = entry->listeners;  // a listener may add listeners or restart the id
    for (auto& listener : listeners) guarded(*this, "tween set completion", listener);
}

void TweenSet::complete(std::string_view id) {
    Entry* entry = find(id);
    if (!entry) return;
    // A copy, because the last completion leads to finished_one, which clears entry->running while
    // this loop is still going.
    auto running = entry->running;
    for (auto& t : running) t.complete();
}

void TweenSet::kill(std::string_view id) {
    Entry* entry = find(id);
    if (!entry) return;
    for (auto& t : entry->running) t.kill();
    entry->running.clear();
    entry->pending = 0;
    // A completion of the killed run that still arrives now fails the generation check, so the
    // listeners are not called for it.
    ++entry->generation;
}

bool TweenSet::playing(std::string_view id) const {
    const Entry* entry = find(id);
    if (!entry) return false;
    // Paused tweens and those waiting for their delay count as playing.
    for (auto& t : entry->running)
        if (t.active()) return true;
    return false;
}

void TweenSet::on_destroy() {
    for (auto& [id, entry] : m_entries)
        for (auto& t : entry.running) t.kill();
}

}  // namespace gb
