/*
 * Poses an object tree from a clip. apply_clip turns the seconds into a time within the clip and
 * finds each track's target by its path from the root; apply_track then reads the track's keys at
 * that time and writes the one property it drives. Nothing is remembered between calls, so the
 * caller keeps the clock.
 */
#include "ui/pages/legacy/clip_pose.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_clip.h"
#include "platform/anim/looks.h"
#include "platform/core/object.h"
#include "platform/render/properties.h"

namespace gb {

namespace {
constexpr float kActiveAbove = 0.5f;

void apply_track(Object& target, const ClipTrack& track, float t) {
    if (track.property == ClipProperty::Picture) {
        const int k = key_in_force(track.keys, t);
        // Without a Pictured on the target, a key in force or a picture for that key, the old
        // picture stays.
        if (auto* pictured = target.get<Pictured>(); pictured && k >= 0 && k < static_cast<int>(track.pictures.size()))
            pictured->set_picture(track.pictures[k]);
        return;
    }
    // On and off cannot be blended, so Active takes the key in force, or the first key when none
    // is yet. The other properties are sampled. The keys must not be empty here; apply_clip skips
    // such tracks.
    const glm::vec4 v = track.property == ClipProperty::Active
                            ? track.keys[std::max(0, key_in_force(track.keys, t))].value
                            : sample(track.keys, t);
    switch (track.property) {
        case ClipProperty::Position: target.set_local_position(glm::vec2(v)); break;
        case ClipProperty::Scale: target.set_local_scale(glm::vec2(v)); break;
        case ClipProperty::Rotation: target.set_local_rotation(v.x); break;
        case ClipProperty::Alpha: looks::set_alpha(target, v.x); break;
        case ClipProperty::Color: looks::set_color(target, Color{v.x, v.y, v.z, v.w}); break;
        case ClipProperty::Active: target.set_active(v.x > kActiveAbove); break;
        case ClipProperty::Fill: looks::set_fill(target, v.x); break;
        case ClipProperty::Picture: break;
    }
}
}  // namespace

void apply_clip(Object& root, const AnimationClip& clip, float seconds) {
    // For a length of 2, second 5 becomes 1 in a looping clip and 2 in any other. A length of 0
    // poses at 0 and avoids a division by zero in fmod.
    float t = clip.length > 0 ? (clip.loop ? std::fmod(seconds, clip.length) : std::min(seconds, clip.length)) : 0;
    for (const ClipTrack& track : clip.tracks) {
        if (track.keys.empty()) continue;
        // An empty path means the root itself; a path that finds no object is passed over.
        Object* target = track.path.empty() ? &root : root.find_child(track.path);
        if (target) apply_track(*target, track, t);
    }
}

}  // namespace gb
