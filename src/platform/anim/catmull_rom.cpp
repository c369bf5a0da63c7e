/*
 * Evaluates the spline and measures it once, at construction, into a table of running lengths at
 * evenly spaced parameters. Walking by distance searches that table for the wanted length and
 * turns the position found back into a parameter for the plain evaluation. With fewer than two
 * points the table stays empty, the length is 0 and both walks give the same point.
 */
#include "platform/anim/catmull_rom.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace gb {

namespace {
constexpr int kSamplesPerSegment = 16;
}

CatmullRom::CatmullRom(std::vector<glm::vec3> points) : m_points(std::move(points)) {
    if (m_points.size() < 2) return;
    // Three points make two segments, so 32 samples and 33 table entries, counting the leading 0.
    const int samples = kSamplesPerSegment * static_cast<int>(m_points.size() - 1);
    m_lengths.reserve(samples + 1);
    m_lengths.push_back(0);
    glm::vec3 last = m_points.front();
    for (int i = 1; i <= samples; ++i) {
        const glm::vec3 p = at(static_cast<float>(i) / static_cast<float>(samples));
        m_lengths.push_back(m_lengths.back() + glm::distance(last, p));
        last = p;
    }
}

glm::vec3 CatmullRom::segment(size_t i, float t) const {
    const size_t n = m_points.size();
    const glm::vec3& p1 = m_points[i];
    const glm::vec3& p2 = m_points[i + 1];
    // The ends repeat their own point as the missing neighbour.
    const glm::vec3& p0 = i == 0 ? p1 : m_points[i - 1];
    const glm::vec3& p3 = i + 2 >= n ? p2 : m_points[i + 2];
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 CatmullRom::at(float t) const {
    if (m_points.empty()) return glm::vec3(0);
    if (m_points.size() == 1) return m_points[0];
    const float segments = static_cast<float>(m_points.size() - 1);
    const float x = std::clamp(t, 0.0f, 1.0f) * segments;
    // At t = 1 with four points x is 3, but the last segment is 2; the cap keeps i at 2 and leaves
    // a local parameter of 1, which is the end point.
    const size_t i = std::min(static_cast<size_t>(x), m_points.size() - 2);
    return segment(i, x - static_cast<float>(i));
}

glm::vec3 CatmullRom::at_distance(float fraction) const {
    if (m_lengths.size() < 2 || length() <= 0) return at(fraction);
    const float goal = std::clamp(fraction, 0.0f, 1.0f) * length();
    const auto it = std::lower_bound(m_lengths.begin(), m_lengths.end(), goal);
    // A goal of 0 finds entry 0, which has no predecessor, so k starts at 1.
    const size_t k = std::max<size_t>(1, static_cast<size_t>(it - m_lengths.begin()));
    const float span = m_lengths[k] - m_lengths[k - 1];
    // Coincident points can give a span of 0, which must not be divided by.
    const float local = span > 0 ? (goal - m_lengths[k - 1]) / span : 0;
    const float samples = static_cast<float>(m_lengths.size() - 1);
    // With 16 samples, a goal a quarter of the way from entry 4 to entry 5 becomes at(4.25 / 16).
    return at((static_cast<float>(k - 1) + local) / samples);
}

}  // namespace gb
