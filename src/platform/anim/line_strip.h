#pragma once
// The geometry of a thick polyline: two vertices a point, joined with mitres that are capped so sharp turns do not
// spike. Shared by LineRenderer and lightning. Units are whatever the points are in.

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/color.h"

namespace gb {

struct StripPoint {
    glm::vec2 position;
    float width;
    Color color;
};

struct StripVertex {
    glm::vec2 position;
    float along;  // 0 to 1 by length, for textures
    Color color;
};

// Left and right vertices for each point, in order; quads between consecutive pairs. Empty below two points.
std::vector<StripVertex> build_strip(std::span<const StripPoint> points);
// The triangle indices of a strip of n points.
std::vector<int> strip_indices(size_t points);

}  // namespace gb
