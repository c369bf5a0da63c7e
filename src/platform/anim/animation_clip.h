#pragma once
// Animation clips for the state machine: keyframed tracks on the object of the Animator and its named descendants.
// Views build them in code. Positions are local, in world units; rotations local degrees.

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/keyframes.h"
#include "platform/render/sprite.h"

namespace gb {

enum class ClipProperty { Position, Scale, Rotation, Alpha, Color, Active, Picture, Fill };

struct ClipTrack {
    std::string path;  // "" for the Animator's own object, else a descendant path ("Panel/Title")
    ClipProperty property = ClipProperty::Scale;
    std::vector<Keyframe> keys;       // by time; Active: x above 0.5 is on
    std::vector<SpriteRef> pictures;  // Picture: one per key
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<ClipTrack> tracks;

    // For views: a track with keys of (time, value) and an ease towards each.
    AnimationClip& track(std::string path, ClipProperty property, std::vector<Keyframe> keys);
    AnimationClip& pictures(std::string path, const std::vector<std::pair<float, SpriteRef>>& keys);
};

}  // namespace gb
