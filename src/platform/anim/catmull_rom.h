#pragma once
// A Catmull-Rom spline through points, walked by the fraction of its length (so at an even speed). Used by path
// tweens and lightning.

#include <vector>

#include <glm/vec3.hpp>

namespace gb {

class CatmullRom {
public:
    CatmullRom() = default;
    explicit CatmullRom(std::vector<glm::vec3> points);

    // The point at a fraction of the way (0 to 1) by segment and parameter, not by length.
    glm::vec3 at(float t) const;
    // The point at a fraction of the whole length.
    glm::vec3 at_distance(float fraction) const;
    float length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }
    const std::vector<glm::vec3>& points() const { return m_points; }

private:
    glm::vec3 segment(size_t i, float t) const;

    std::vector<glm::vec3> m_points;
    std::vector<float> m_lengths;  // along the samples
};

}  // namespace gb
