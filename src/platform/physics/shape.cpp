/*
 * Implements the exact geometry for circles and oriented boxes: bounds, containment, distance,
 * overlap, and ray and circle casts. Box tests first move the point or ray into the box's own
 * frame, where the sides are axis-aligned, and turn the normal back at the end. A circle cast is
 * reduced to a ray cast against the shape grown by the circle's radius. Directions and box axes
 * must be unit length, because dot products are used directly as distances.
 */
#include "platform/physics/shape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace gb {

namespace {
glm::vec2 perp(glm::vec2 v) {
    return {-v.y, v.x};
}

// The point in the box's own frame.
glm::vec2 to_box(const Shape& box, glm::vec2 point) {
    const glm::vec2 d = point - box.center;
    return {glm::dot(d, box.axis), glm::dot(d, perp(box.axis))};
}

// Turns an offset or normal back into world directions. The centre is not added, so callers that
// need a position add it themselves.
glm::vec2 from_box(const Shape& box, glm::vec2 local) {
    return box.axis * local.x + perp(box.axis) * local.y;
}

// Half of the box's width along a unit direction.
float extent_along(const Shape& box, glm::vec2 direction) {
    return box.half.x * std::abs(glm::dot(box.axis, direction)) +
           box.half.y * std::abs(glm::dot(perp(box.axis), direction));
}

// Separating axis test: two boxes are apart exactly when their projections are apart along one of
// their side directions. Boxes that only touch do not overlap: centres 2 apart with half extents 1
// and 1 give 2 >= 2.
bool boxes_overlap(const Shape& a, const Shape& b) {
    const glm::vec2 between = b.center - a.center;
    for (glm::vec2 axis : {a.axis, perp(a.axis), b.axis, perp(b.axis)})
        if (std::abs(glm::dot(between, axis)) >= extent_along(a, axis) + extent_along(b, axis)) return false;
    return true;
}

// Solves the quadratic for the distance along the ray. For radius 1 at (5, 0) and a ray from (0,
// 0) along (1, 0), b is -5, k is 24 and the discriminant 1, so it hits at 4 with normal (-1, 0).
std::optional<ShapeHit> ray_circle(const Shape& c, glm::vec2 origin, glm::vec2 direction, float max_distance) {
    const glm::vec2 m = origin - c.center;
    const float b = glm::dot(m, direction);
    const float k = glm::dot(m, m) - c.radius * c.radius;
    // This comes before the test for moving away, so a ray that starts inside and heads out still
    // hits at 0.
    if (k <= 0) return ShapeHit{0, -direction};
    if (b > 0) return std::nullopt;
    const float discriminant = b * b - k;
    if (discriminant < 0) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t > max_distance) return std::nullopt;
    return ShapeHit{t, glm::normalize(m + direction * t)};
}

// Clips the ray against the box's two pairs of parallel sides and keeps the stretch inside both.
// With half extents 1 and a local start of (-5, 0) heading along (1, 0), the x pair gives 4 to 6,
// so the hit is at 4 on the side facing (-1, 0).
std::optional<ShapeHit> ray_box(const Shape& box, glm::vec2 origin, glm::vec2 direction, float max_distance) {
    const glm::vec2 o = to_box(box, origin);
    if (std::abs(o.x) <= box.half.x && std::abs(o.y) <= box.half.y) return ShapeHit{0, -direction};
    const glm::vec2 d = {glm::dot(direction, box.axis), glm::dot(direction, perp(box.axis))};
    float enter = 0, leave = max_distance;
    glm::vec2 normal{0};
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to this pair of sides never crosses them: it misses if it lies outside,
        // and otherwise the pair sets no limit.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > box.half[i]) return std::nullopt;
            continue;
        }
        float t0 = (-box.half[i] - o[i]) / d[i], t1 = (box.half[i] - o[i]) / d[i];
        float side = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            side = 1;
        }
        // The side entered last is the face that is hit, so a later entry replaces the earlier
        // normal.
        if (t0 > enter) {
            enter = t0;
            normal = {0, 0};
            normal[i] = side;
        }
        leave = std::min(leave, t1);
        // Covers a ray that passes by, a box behind the start, where leave is negative, and one
        // beyond max_distance.
        if (enter > leave) return std::nullopt;
    }
    return ShapeHit{enter, from_box(box, normal)};
}

// A box grown by a radius is the union of two boxes, each grown along one axis, and four circles at its corners.
std::optional<ShapeHit> sweep_box(const Shape& box, glm::vec2 origin, float radius, glm::vec2 direction,
                                  float max_distance) {
    std::optional<ShapeHit> nearest;
    auto keep = [&](std::optional<ShapeHit> hit) {
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    };
    // Half extents (2, 1) with radius 0.5 become boxes of (2.5, 1) and (2, 1.5); the corner
    // circles below round off the rest.
    for (glm::vec2 grow : {glm::vec2(radius, 0), glm::vec2(0, radius)}) {
        Shape grown = box;
        grown.half += grow;
        keep(ray_box(grown, origin, direction, max_distance));
    }
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(1, 1)}) {
        Shape round;
        round.center = box.center + from_box(box, corner * box.half);
        round.radius = radius;
        keep(ray_circle(round, origin, direction, max_distance));
    }
    return nearest;
}
}  // namespace

Bounds Shape::bounds() const {
    const glm::vec2 reach =
        kind == Kind::Circle ? glm::vec2(radius) : glm::vec2(extent_along(*this, {1, 0}), extent_along(*this, {0, 1}));
    return {center - reach, center + reach};
}

float Shape::distance(glm::vec2 point) const {
    if (kind == Kind::Circle) return std::max(0.0f, glm::length(point - center) - radius);
    const glm::vec2 local = to_box(*this, point);
    // Each axis counts only what sticks out: local (5, 5) against half extents (2, 1) leaves (3,
    // 4), so the distance is 5.
    const glm::vec2 outside = glm::max(glm::abs(local) - half, glm::vec2(0));
    return glm::length(outside);
}

bool Shape::contains(glm::vec2 point) const {
    if (kind == Kind::Circle) {
        const glm::vec2 d = point - center;
        return glm::dot(d, d) <= radius * radius;
    }
    const glm::vec2 local = to_box(*this, point);
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
}

// Strict comparisons make shapes that merely touch not overlap, whereas contains() counts the edge
// as inside.
bool Shape::overlaps(const Shape& other) const {
    if (kind == Kind::Circle && other.kind == Kind::Circle) {
        const glm::vec2 d = other.center - center;
        const float reach = radius + other.radius;
        return glm::dot(d, d) < reach * reach;
    }
    if (kind == Kind::Circle) return other.distance(center) < radius;
    if (other.kind == Kind::Circle) return distance(other.center) < other.radius;
    return boxes_overlap(*this, other);
}

std::optional<ShapeHit> raycast(const Shape& shape, glm::vec2 origin, glm::vec2 direction, float max_distance) {
    return shape.kind == Shape::Kind::Circle ? ray_circle(shape, origin, direction, max_distance)
                                             : ray_box(shape, origin, direction, max_distance);
}

std::optional<ShapeHit> circlecast(const Shape& shape, glm::vec2 origin, float radius, glm::vec2 direction,
                                   float max_distance) {
    if (shape.kind == Shape::Kind::Box) return sweep_box(shape, origin, radius, direction, max_distance);
    Shape grown = shape;
    // The circle's centre touches the grown circle exactly when the two original circles touch.
    grown.radius += radius;
    return ray_circle(grown, origin, direction, max_distance);
}

}  // namespace gb
