/*
 * Plays keyed animations on tracks and turns the resulting pose into textured quads. update moves
 * each track's clock, firing events and switching to queued entries on the way, then applies the
 * current entries from track 0 upwards, so a higher track overwrites what a lower one keyed. apply
 * writes keyed values into m_bones and m_slots, and pose_bones must follow to bring the matrices
 * in m_world up to date. build_mesh and bone_position read m_world and work out no pose of their
 * own.
 */
#include "platform/anim/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/log.h"
#include "platform/render/sprites.h"

namespace gb {

namespace {
constexpr float kUnitsPerPixel = 0.01f;
constexpr int kMaxStepsPerUpdate = 100000;  // events and switches in one update; ends runaway loops of zero length
constexpr float kDegrees = std::numbers::pi_v<float> / 180;
}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    m_bones.resize(m_data->bones.size());
    m_world.resize(m_data->bones.size());
    m_slots.resize(m_data->slots.size());
    set_to_setup_pose();
}

// Needs an index of 0 or more. Growing m_tracks can move its elements, so a Track or Entry
// reference must not be kept across a call that may add a track.
Skeleton::Track& Skeleton::track(int index) {
    if (index >= static_cast<int>(m_tracks.size())) m_tracks.resize(index + 1);
    return m_tracks[index];
}

// The callers drop an entry whose animation was not found, so an entry on a track has a non-null
// animation and the other methods use it unchecked. The pointer leads into m_data, which the
// skeleton keeps alive.
Skeleton::Entry Skeleton::make_entry(std::string_view name, bool loop, bool& found) {
    Entry e;
    e.animation = m_data->find_animation(name);
    e.loop = loop;
    found = e.animation != nullptr;
    if (!found) log::warn("skeleton {}: no animation \"{}\"", m_data->name, name);
    return e;
}

bool Skeleton::set_animation(int index, std::string_view name, bool loop) {
    if (index < 0) return false;
    bool found = false;
    Entry e = make_entry(name, loop, found);
    if (!found) return false;
    Track& t = track(index);
    t.current = e;
    t.queue.clear();
    ++t.generation;
    // Shows the first frame without waiting for update. Events at time 0 are not fired here but by
    // the next update, even one of zero seconds.
    apply(*t.current);
    pose_bones();
    return true;
}

bool Skeleton::add_animation(int index, std::string_view name, bool loop, float delay) {
    if (index < 0) return false;
    bool found = false;
    Entry e = make_entry(name, loop, found);
    if (!found) return false;
    Track& t = track(index);
    if (!t.current) return set_animation(index, name, loop);
    const Entry& last = t.queue.empty() ? *t.current : t.queue.back();
    const float d = last.animation->seconds;
    // start_at is on the previous entry's clock, not the new one's. A looping current entry of 2
    // seconds at time 4.5 gives 2 * (floor(2.25) + 1) = 6, the end of its third pass. For a
    // one-shot that has already run past its end, start_at lies in the past and the switch comes
    // with the next update.
    if (delay > 0) {
        e.start_at = delay;
    } else if (&last == &*t.current && last.loop && d > 0) {
        e.start_at = d * (std::floor(last.time / d) + 1);
    } else {
        e.start_at = d;
    }
    t.queue.push_back(e);
    return true;
}

void Skeleton::clear_track(int index) {
    if (index < 0 || index >= static_cast<int>(m_tracks.size())) return;
    // Empties the track in place, so the other tracks keep their indices.
    m_tracks[index] = {};
}

void Skeleton::clear_tracks() {
    m_tracks.clear();
}

std::string_view Skeleton::current_animation(int index) const {
    if (index < 0 || index >= static_cast<int>(m_tracks.size()) || !m_tracks[index].current) return {};
    return m_tracks[index].current->animation->name;
}

float Skeleton::track_time(int index) const {
    if (index < 0 || index >= static_cast<int>(m_tracks.size()) || !m_tracks[index].current) return 0;
    // Not wrapped for loops: in the third pass of a 2 second animation this can be 4.5.
    return m_tracks[index].current->time;
}

bool Skeleton::is_complete(int index) const {
    // An empty track counts as complete; a looping entry never does.
    if (index < 0 || index >= static_cast<int>(m_tracks.size()) || !m_tracks[index].current) return true;
    const Entry& e = *m_tracks[index].current;
    return !e.loop && e.time >= e.animation->seconds;
}

bool Skeleton::set_skin(std::string_view name) {
    const int skin = m_data->find_skin(name);
    if (skin < 0) {
        log::warn("skeleton {}: no skin \"{}\"", m_data->name, name);
        return false;
    }
    // Only the index changes. Pictures are looked up while the mesh is built, so the next
    // build_mesh shows the new skin; an unknown name leaves the old one.
    m_skin = skin;
    return true;
}

const std::string& Skeleton::skin() const {
    return m_data->skins[m_skin].name;
}

// Leaves the tracks alone: whatever is playing keys its values over the setup pose again at the
// next update.
void Skeleton::set_to_setup_pose() {
    std::fill(m_bones.begin(), m_bones.end(), BonePose{});
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i] = {m_data->slots[i].part, m_data->slots[i].alpha, glm::vec3(1)};
    pose_bones();
}

void Skeleton::add_handler(Component& owner, Key key, size_t type, std::function<void(const SkeletonEvent&)> fn) {
    // Handlers of destroyed components are dropped here, which also keeps them from piling up in
    // the list.
    std::erase_if(m_handlers, [](const Handler& h) { return !h.owner; });
    for (const Handler& h : m_handlers)
        if (h.owner.get() == &owner && h.type == type && std::memcmp(h.key.bytes, key.bytes, sizeof key.bytes) == 0)
            return;
    m_handlers.push_back({Ref<Component>(owner), key, type, std::move(fn)});
}

void Skeleton::subscribe(Component& subscriber, std::function<void(const SkeletonEvent&)> fn) {
    // Type 0 marks the one plain function a component may have, so its member function handlers
    // stay subscribed.
    std::erase_if(m_handlers, [&](const Handler& h) { return h.owner.get() == &subscriber && h.type == 0; });
    m_handlers.push_back({Ref<Component>(subscriber), Key{}, 0, std::move(fn)});
}

void Skeleton::unsubscribe(const Component& subscriber) {
    std::erase_if(m_handlers, [&](const Handler& h) { return !h.owner || h.owner.get() == &subscriber; });
}

void Skeleton::fire(int track_index, const Entry& entry, const SkeletonEventKey& key) {
    const SkeletonEvent event{key.name, entry.animation->name, track_index, key.time};
    // Because of the copy, a handler removed during the event still receives this one and a
    // handler added waits for the next. The owner is looked up just before each call, so a
    // component destroyed by an earlier handler is skipped.
    auto handlers = m_handlers;  // a handler may subscribe or unsubscribe
    for (const Handler& h : handlers)
        if (Component* owner = h.owner.get()) guarded(*owner, "skeleton event", [&] { h.fn(event); });
}

void Skeleton::update(float seconds) {
    // A negative step becomes 0, so the clocks never run backwards.
    const float step = std::max(0.0f, seconds * time_scale);
    // The size is read again each turn: a higher track that a handler adds is advanced by the
    // whole step in this same update.
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) advance_track(i, step);
    // Applied again for all tracks, because firing an event on one track writes its keys over
    // those of the tracks above it.
    for (auto& t : m_tracks)
        if (t.current) apply(*t.current);
    pose_bones();
}

// Cuts the step at each event and queued switch. With a 1 second loop at time 0.9, an event at
// 0.25 already fired in pass 0 and a step of 0.5, the event is next due at 1.25: the clock moves
// 0.35, the event fires, and the remaining 0.15 brings it to 1.4.
void Skeleton::advance_track(int index, float seconds) {
    float remaining = seconds;
    for (int guard = 0; guard < kMaxStepsPerUpdate; ++guard) {
        // Fetched anew each turn, since a handler may have replaced the entry or made m_tracks
        // grow.
        Track& t = m_tracks[index];
        if (!t.current) return;
        Entry& e = *t.current;
        const float d = e.animation->seconds;
        const bool queued = !t.queue.empty();
        float limit = remaining;
        // Does not run past the queued switch; a start already behind the clock gives 0, a switch
        // without moving.
        if (queued) limit = std::min(limit, std::max(0.0f, t.queue.front().start_at - e.time));
        const auto& events = e.animation->events;
        // A one-shot fires its events in pass 0 only. A loop of zero length fires none, as its
        // passes would never move the clock on.
        const bool more_events = !events.empty() && (e.loop ? d > 0 : e.pass == 0);
        if (more_events) {
            const float at = static_cast<float>(e.pass) * d + events[e.next_event].time;
            // An event at the very moment of a queued switch is still within the limit, so it
            // fires before the switch.
            if (at <= e.time + limit) {
                const float to_event = std::max(0.0f, at - e.time);
                e.time += to_event;
                remaining -= to_event;
                const SkeletonEventKey& key = events[e.next_event];
                // The counters move before the handlers run, so the event cannot fire twice and an
                // entry set by a handler keeps its own fresh counters.
                if (++e.next_event >= static_cast<int>(events.size())) {
                    e.next_event = 0;
                    ++e.pass;
                }
                // A copy, as handlers may replace the current entry while fire still uses it.
                // Applying it first lets them see the pose at the event's time, not at the end of
                // the step.
                const Entry firing = e;
                apply(firing);
                pose_bones();
                fire(index, firing, key);  // may replace the entry; the rest of the step plays what is there then
                continue;
            }
        }
        e.time += limit;
        remaining -= limit;
        if (queued && e.time >= t.queue.front().start_at) {
            // The new entry starts at time 0 and plays what remains: at 0.9 with a switch at 1 and
            // a step of 0.25, it gets 0.15.
            t.current = t.queue.front();
            t.queue.pop_front();
            ++t.generation;
            continue;
        }
        return;
    }
    log::warn("skeleton {}: too many events in one step; the rest waits", m_data->name);
}

void Skeleton::apply(const Entry& entry) {
    const SkeletonAnimationData& a = *entry.animation;
    float t = entry.time;
    // A loop at exactly its length wraps to 0 and shows the first keys; a one-shot holds its last
    // ones.
    if (a.seconds > 0) t = entry.loop ? std::fmod(t, a.seconds) : std::min(t, a.seconds);
    for (const BoneTrack& track : a.bones) {
        const float v = sample(track.keys, t).x;
        BonePose& b = m_bones[track.bone];
        switch (track.channel) {
            case BoneChannel::X: b.x = v; break;
            case BoneChannel::Y: b.y = v; break;
            case BoneChannel::Rotate: b.rotate = v; break;
            case BoneChannel::Scale: b.scale = v; break;
            case BoneChannel::ScaleX: b.scale_x = v; break;
            case BoneChannel::ScaleY: b.scale_y = v; break;
        }
    }
    for (const SlotTrack& track : a.slots) {
        SlotPose& s = m_slots[track.slot];
        switch (track.channel) {
            case SlotChannel::Part: {
                // A negative index falls back to the first key. A key without a value in parts
                // leaves the slot's part as it was.
                const int k = std::max(0, key_in_force(track.keys, t));
                if (k < static_cast<int>(track.parts.size())) s.part = track.parts[k];
                break;
            }
            case SlotChannel::Alpha: s.alpha = sample(track.keys, t).x; break;
            case SlotChannel::Color: s.color = glm::vec3(sample(track.keys, t)); break;
        }
    }
}

void Skeleton::pose_bones() {
    // Relies on parents standing before their children in m_data->bones, so that
    // m_world[bone.parent] is already this pose's.
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const SkeletonBone& bone = m_data->bones[i];
        const BonePose& p = m_bones[i];
        const float c = std::cos(p.rotate * kDegrees), s = std::sin(p.rotate * kDegrees);
        const float sx = p.scale * p.scale_x, sy = p.scale * p.scale_y;
        // translate(at + offset) * rotate * scale * translate(-at); clockwise in sheet space, whose y runs down.
        Affine local{c * sx, s * sx, -s * sy, c * sy, 0, 0};
        // Keeps the turning point fixed. With at (10, 0) and a turn of 90 degrees, tx is 10 and ty
        // is -10: (10, 0) maps to itself and (20, 0) to (10, 10), which is below it on the sheet.
        local.tx = bone.at.x + p.x - (local.a * bone.at.x + local.c * bone.at.y);
        local.ty = bone.at.y + p.y - (local.b * bone.at.x + local.d * bone.at.y);
        if (bone.parent < 0) {
            m_world[i] = local;
            continue;
        }
        const Affine& q = m_world[bone.parent];
        // The parent's map is applied after the local one, so a bone's offset turns and scales
        // with its parent. Both work in whole sheet coordinates; at is not relative to the parent.
        m_world[i] = {q.a * local.a + q.c * local.b,          q.b * local.a + q.d * local.b,
                      q.a * local.c + q.c * local.d,          q.b * local.c + q.d * local.d,
                      q.a * local.tx + q.c * local.ty + q.tx, q.b * local.tx + q.d * local.ty + q.ty};
    }
}

SpriteRef Skeleton::picture_for(const std::optional<std::string>& part) const {
    const SkeletonSkin& skin = m_data->skins[m_skin];
    std::optional<std::string> shown = part;
    if (shown)
        if (auto it = skin.parts.find(*shown); it != skin.parts.end()) shown = it->second;
    if (!shown) return nullptr;
    const std::string& art = skin.art.empty() ? m_data->art : skin.art;
    // A name with a slash is a full sprite name; any other is taken from the sheet, so "arm" with
    // art "jack/body" becomes "jack/body/arm".
    std::string name = shown->find('/') != std::string::npos ? *shown : art + "/" + *shown;
    auto it = m_pictures.find(name);
    // Whatever the lookup gives is kept, so each name is asked for once per skeleton.
    if (it == m_pictures.end()) it = m_pictures.emplace(name, Sprites::get(name)).first;
    return it->second;
}

// Appends to out without clearing it, one quad for each slot that shows something.
void Skeleton::build_mesh(std::vector<SkeletonQuad>& out) const {
    const glm::vec2 flip{flip_x ? -kUnitsPerPixel : kUnitsPerPixel, flip_y ? kUnitsPerPixel : -kUnitsPerPixel};
    const glm::vec2 origin = m_data->origin;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const SlotPose& pose = m_slots[i];
        const SkeletonSlot& slot = m_data->slots[i];
        if (pose.alpha <= 0) continue;
        SpriteRef picture = picture_for(pose.part);
        if (!picture) continue;
        const Sprite& sprite = *picture;
        // The picture's trimmed rectangle in sheet space: a part of the sheet sits where it was drawn; any other
        // picture is centred on the slot's bone by its pivot.
        glm::vec2 corner{0, sprite.size.y};  // sheet position of the picture's bottom left
        if (pose.part && pose.part->find('/') != std::string::npos) {
            const glm::vec2 at = m_data->bones[slot.bone].at;
            corner = {at.x - sprite.pivot.x * sprite.size.x, at.y + sprite.pivot.y * sprite.size.y};
        }
        const float x0 = corner.x + sprite.trim_min.x, x1 = corner.x + sprite.trim_max.x;
        // Trim runs up from the picture's bottom while sheet y runs down: with corner.y 100 and a
        // trim from 20 to 80, top is 20 and bottom is 80.
        const float top = corner.y - sprite.trim_max.y, bottom = corner.y - sprite.trim_min.y;
        const glm::vec2 sheet[4] = {{x0, top}, {x1, top}, {x1, bottom}, {x0, bottom}};
        const Affine& m = m_world[slot.bone];
        SkeletonQuad quad;
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 p = sheet[k];
            const glm::vec2 posed{m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
            // The origin goes first, so a flip mirrors about it. With origin (50, 100), the sheet
            // point (150, 0) becomes (1, 1), or (-1, 1) with flip_x.
            quad.corners[k] = (posed - origin) * flip;
        }
        quad.uv_min = sprite.uv_min;
        quad.uv_max = sprite.uv_max;
        quad.texture = sprite.texture;
        quad.color = tint * Color{pose.color.r, pose.color.g, pose.color.b, pose.alpha};
        quad.additive = slot.additive;
        out.push_back(quad);
    }
}

glm::vec2 Skeleton::bone_position(std::string_view name) const {
    const int bone = m_data->find_bone(name);
    // An unknown bone gives the origin, which a caller cannot tell from a bone that stands there.
    if (bone < 0) return glm::vec2(0);
    const Affine& m = m_world[bone];
    const glm::vec2 at = m_data->bones[bone].at;
    const glm::vec2 posed{m.a * at.x + m.c * at.y + m.tx, m.b * at.x + m.d * at.y + m.ty};
    const glm::vec2 flip{flip_x ? -kUnitsPerPixel : kUnitsPerPixel, flip_y ? kUnitsPerPixel : -kUnitsPerPixel};
    return (posed - m_data->origin) * flip;
}

}  // namespace gb
