// Shakes and paths: tweens whose pass is a shape of their own rather than an eased line.

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "platform/anim/catmull_rom.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_core.h"
#include "platform/system/random.h"

namespace gb::tween {

namespace {
using detail::PropertyTween;

// Builds the tween whose core the callers reshape. The reference points into the core held by
// `out`, so `out` has to stay alive while it is used. The zero targets are only fillers, since the
// shapes set below work from the start value and the progress alone.
PropertyTween& make(Object& object, TweenChannel channel, bool world, float seconds, const TweenOptions& options,
                    Tween& out) {
    // Start with a plain tween of the channel and give it its shape.
    switch (channel) {
        // Both rotation channels get a local rotation, whatever `world` says.
        case TweenChannel::Rotation:
        case TweenChannel::PunchRotation: out = rotate_local(object, 0, seconds, options); break;
        default:
            out = world ? move(object, glm::vec3(0), seconds, options)
                        : move_local(object, glm::vec3(0), seconds, options);
    }
    return static_cast<PropertyTween&>(*out.core());
}

// Offsets the start value along random points. The two lambdas share the point list through a
// shared_ptr, because they run after this function has returned.
Tween shake(Object& object, TweenChannel channel, glm::vec4 strength, float seconds, int vibrato,
            const TweenOptions& options) {
    Tween out;
    PropertyTween& core = make(object, channel, false, seconds, options, out);
    core.channel = channel;  // before it begins, so that it replaces only another shake
    core.additive = true;
    auto points = std::make_shared<std::vector<glm::vec4>>();
    const int steps = std::max(vibrato, 1);
    // The assign drops the points of an earlier run, so that a second one does not append to them.
    // The list starts and ends at zero: a vibrato of 10 gives 9 random points between two zeros,
    // 11 in all, and a vibrato of 1 gives no motion.
    core.prepare = [points, strength, steps](glm::vec4) {
        points->assign(1, glm::vec4(0));
        for (int i = 1; i < steps; ++i)
            points->push_back(strength * glm::vec4(Random::cosmetic().range(-1.0f, 1.0f),
                                                   Random::cosmetic().range(-1.0f, 1.0f), 0, 0));
        points->push_back(glm::vec4(0));
    };
    core.shape = [points](glm::vec4 from, float u) {
        // At u = 1 the index i + 1 would lie past the last point, so the end returns the start
        // value exactly.
        if (points->size() < 2 || u >= 1) return from;
        // With 11 points and u = 0.25, `at` is 2.5: halfway between points 2 and 3, with the
        // offset scaled by 0.75 as the shake dies down.
        const float at = u * static_cast<float>(points->size() - 1);
        const size_t i = static_cast<size_t>(at);
        const float k = at - static_cast<float>(i);
        return from + ((*points)[i] + ((*points)[i + 1] - (*points)[i]) * k) * (1 - u);
    };
    return out;
}

Tween follow(Object& object, bool world, std::vector<glm::vec3> points, float seconds, const TweenOptions& options) {
    Tween out;
    PropertyTween& core = make(object, TweenChannel::Position, world, seconds, options, out);
    auto spline = std::make_shared<CatmullRom>();
    // The spline can only be built here, because its first point is the value that the property
    // has at the start.
    core.prepare = [spline, points = std::move(points)](glm::vec4 from) {
        std::vector<glm::vec3> all{glm::vec3(from)};
        all.insert(all.end(), points.begin(), points.end());
        *spline = CatmullRom(std::move(all));
    };
    const Ease curve = options.ease;
    core.shape = [spline, curve](glm::vec4, float u) { return glm::vec4(spline->at_distance(ease(curve, u)), 0); };
    return out;
}
}  // namespace

Tween shake_position(Object& o, glm::vec2 strength, float s, int vibrato, TweenOptions opt) {
    return shake(o, TweenChannel::PunchPosition, {strength, 0, 0}, s, vibrato, opt);
}
Tween shake_rotation(Object& o, float degrees, float s, int vibrato, TweenOptions opt) {
    // One axis: the second random draw is ignored by the rotation setter.
    return shake(o, TweenChannel::PunchRotation, {degrees, 0, 0, 0}, s, vibrato, opt);
}
Tween path(Object& o, std::vector<glm::vec3> points, float s, TweenOptions opt) {
    return follow(o, true, std::move(points), s, opt);
}
Tween path_local(Object& o, std::vector<glm::vec3> points, float s, TweenOptions opt) {
    return follow(o, false, std::move(points), s, opt);
}

}  // namespace gb::tween
