#pragma once
// An axis-aligned rectangle: a corner and a size. In canvas units (y up) or screen pixels (y down), as stated by
// whoever hands one out.

#include <algorithm>

#include <glm/vec2.hpp>

namespace gb {

struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 size{0, 0};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool overlaps(const Rect& o) const {
        return min.x <= o.min.x + o.size.x && o.min.x <= min.x + size.x && min.y <= o.min.y + o.size.y &&
               o.min.y <= min.y + size.y;
    }
    // The common part; empty (zero size) when they do not meet.
    Rect intersect(const Rect& o) const {
        const glm::vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
        const glm::vec2 hi{std::min(max().x, o.max().x), std::min(max().y, o.max().y)};
        return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
    }
    static Rect from_corners(glm::vec2 lo, glm::vec2 hi) { return {lo, hi - lo}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gb
