/*
 * Maps progress t to an eased value by splitting the curve's enum value into a family and a kind.
 * Only the "in" shape of a family is computed directly; the other kinds mirror or halve it.
 * Parsing a name runs the same numbering backwards, so the enum, the cases of in_shape and
 * kFamilies must keep one order.
 */
#include "platform/anim/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace gb {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kElasticPeriod = 2 * kPi / 3;

// Four parabolas that meet at height 1: n equals d squared, so at u = 2/d the second gives 0.25 +
// 0.75.
float bounce_out(float u) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (u < 1 / d) return n * u * u;
    if (u < 2 / d) {
        u -= 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (u < 2.5f / d) {
        u -= 2.25f / d;
        return n * u * u + 0.9375f;
    }
    u -= 2.625f / d;
    return n * u * u + 0.984375f;
}

// The "in" shape of each family; out and inOut are derived from it.
float in_shape(int family, float t) {
    switch (family) {
        case 0: return 1 - std::cos(t * kPi / 2);
        case 1: return t * t;
        case 2: return t * t * t;
        case 3: return t * t * t * t;
        // The power alone would give 2^-10 at t = 0, so the start is pinned to 0.
        case 4: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        // The max keeps the root real when t lies outside -1 to 1.
        case 5: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case 6: return (kBack + 1) * t * t * t - kBack * t * t;
        case 7:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
        default: return 1 - bounce_out(1 - t);
    }
}

constexpr std::array<std::string_view, 9> kFamilies{"Sine", "Quad", "Cubic",   "Quart", "Expo",
                                                    "Circ", "Back", "Elastic", "Bounce"};
}  // namespace

float ease(Ease curve, float t) {
    if (curve == Ease::Linear) return t;
    if (curve == Ease::Step) return t < 1 ? 0.0f : 1.0f;
    const int index = static_cast<int>(curve) - static_cast<int>(Ease::InSine);
    // Each family takes three consecutive values, in, out and inOut: index 7 is family 2, kind 1,
    // an out cubic.
    const int family = index / 3;
    switch (index % 3) {
        case 0: return in_shape(family, t);
        case 1: return 1 - in_shape(family, 1 - t);
        // Joins two half-size copies at 0.5: for Quad, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
        default: return t < 0.5f ? in_shape(family, 2 * t) / 2 : 1 - in_shape(family, 2 - 2 * t) / 2;
    }
}

std::optional<Ease> parse_ease(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    if (name == "step") return Ease::Step;
    constexpr std::array<std::string_view, 3> kKinds{"in", "out", "inOut"};
    // The length test is what tells kinds apart: "inOutSine" also starts with "in" and ends with
    // "Sine", but has 9 letters, not 6.
    for (size_t family = 0; family < kFamilies.size(); ++family)
        for (size_t kind = 0; kind < kKinds.size(); ++kind)
            if (name.size() == kKinds[kind].size() + kFamilies[family].size() && name.starts_with(kKinds[kind]) &&
                name.ends_with(kFamilies[family]))
                return static_cast<Ease>(static_cast<int>(Ease::InSine) + static_cast<int>(family * 3 + kind));
    return std::nullopt;
}

}  // namespace gb
