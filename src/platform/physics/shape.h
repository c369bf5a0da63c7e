#pragma once
// A collider's shape in world units, and the exact tests that queries and triggers use. A box is oriented: axis is
// its unit x direction, half its half extents along axis and its perpendicular.

#include <optional>

#include <glm/vec2.hpp>

namespace gb {

struct Bounds {
    glm::vec2 min{0}, max{0};
};

struct Shape {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    glm::vec2 center{0};
    float radius = 0;
    glm::vec2 axis{1, 0};
    glm::vec2 half{0};

    Bounds bounds() const;
    bool contains(glm::vec2 point) const;
    // Distance from point to the shape, 0 inside.
    float distance(glm::vec2 point) const;
    bool overlaps(const Shape& other) const;
    friend bool operator==(const Shape&, const Shape&) = default;
};

struct ShapeHit {
    float distance = 0;
    glm::vec2 normal{0};
};

// A ray from origin along the unit direction, up to max_distance. A ray that starts inside hits at distance 0 with
// the normal against the ray.
std::optional<ShapeHit> raycast(const Shape& shape, glm::vec2 origin, glm::vec2 direction, float max_distance);
// A circle of the given radius swept from origin along the unit direction: the distance its centre travels before it
// touches the shape, and the shape's outward normal at the touch. A circle that starts touching hits at distance 0.
std::optional<ShapeHit> circlecast(const Shape& shape, glm::vec2 origin, float radius, glm::vec2 direction,
                                   float max_distance);

}  // namespace gb
