#pragma once
// The plane geometry of the prize wheel: degrees, counter-clockwise, y up.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace gb::wheel_math {

inline float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
inline float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}
// v turned by a degrees.
inline glm::vec2 rotate(float a, glm::vec2 v) {
    const float c = std::cos(radians(a)), s = std::sin(radians(a));
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
// [0, 360).
inline float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}
// The unsigned angle between two vectors; 0 when either is (nearly) zero.
inline float angle_between(glm::vec2 a, glm::vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0;
    return degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}
// The shortest signed difference from a to b, in (-180, 180].
inline float delta_angle(float a, float b) {
    float d = wrap360(b - a);
    return d > 180 ? d - 360 : d;
}
// The direction of travel of a point turning counter-clockwise: v x (0, 0, 1), normalised; zero when tiny.
inline glm::vec2 travel(glm::vec2 v) {
    const glm::vec2 n{v.y, -v.x};
    const float length = glm::length(n);
    return length <= 0.00001f ? glm::vec2(0) : n / length;
}

}  // namespace gb::wheel_math
