/*
 * Finds and blends timed keys by binary search, so the keys must be sorted by rising time.
 */
#include "platform/anim/keyframes.h"

#include <algorithm>

namespace gb {

int key_in_force(std::span<const Keyframe> keys, float t) {
    // Finds the first key later than t; with keys at 0, 1 and 1, t = 1 gives index 2, the later
    // twin.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Keyframe& k) { return time < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

glm::vec4 sample(std::span<const Keyframe> keys, float t) {
    if (keys.empty()) return glm::vec4(0);
    const int i = key_in_force(keys, t);
    if (i < 0) return keys.front().value;
    if (i + 1 >= static_cast<int>(keys.size())) return keys.back().value;
    const Keyframe& a = keys[i];
    const Keyframe& b = keys[i + 1];
    const float span = b.time - a.time;
    const float u = span > 0 ? (t - a.time) / span : 1;
    return a.value + (b.value - a.value) * ease(b.ease, u);
}

}  // namespace gb
