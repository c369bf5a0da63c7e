#pragma once
// Keyframed values shared by animation clips and skeleton tracks. A key's ease shapes the way *to* it from the key
// before. Values are vec4 whatever they mean (an angle, a position, a colour); discrete tracks (pictures, parts,
// activity) use the index of the key in force.

#include <span>

#include <glm/vec4.hpp>

#include "platform/anim/ease.h"

namespace gb {

struct Keyframe {
    float time = 0;  // seconds
    glm::vec4 value{0};
    Ease ease = Ease::Linear;
};

// The value at t: the first key's before it, the last key's after it, eased between.
glm::vec4 sample(std::span<const Keyframe> keys, float t);
// The last key at or before t; -1 before the first key.
int key_in_force(std::span<const Keyframe> keys, float t);

}  // namespace gb
