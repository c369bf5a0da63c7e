/*
 * Builds the outline of a thick line. build_strip() pushes each point out to both sides along the
 * mitre of its corner, and strip_indices() joins the pairs into triangles. Both count on the left
 * vertex of point i being at 2i and the right one at 2i + 1.
 */
#include "platform/anim/line_strip.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace gb {

namespace {
constexpr float kMaxMitre = 2;  // times the half width

glm::vec2 direction(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    return length > 0 ? d / length : glm::vec2(0);
}
glm::vec2 normal(glm::vec2 d) {
    return {-d.y, d.x};
}
}  // namespace

std::vector<StripVertex> build_strip(std::span<const StripPoint> points) {
    std::vector<StripVertex> out;
    const size_t n = points.size();
    if (n < 2) return out;
    std::vector<float> along(n, 0);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::distance(points[i - 1].position, points[i].position);
    const float total = along.back();
    out.reserve(2 * n);
    glm::vec2 last_dir{1, 0};
    for (size_t i = 0; i < n; ++i) {
        // Repeated points borrow the direction of the last real segment.
        glm::vec2 in = i > 0 ? direction(points[i - 1].position, points[i].position) : glm::vec2(0);
        glm::vec2 out_dir = i + 1 < n ? direction(points[i].position, points[i + 1].position) : glm::vec2(0);
        // last_dir starts as {1, 0}, so even a line whose points all coincide has a direction.
        if (in == glm::vec2(0)) in = out_dir == glm::vec2(0) ? last_dir : out_dir;
        if (out_dir == glm::vec2(0)) out_dir = in;
        last_dir = out_dir;
        glm::vec2 sum = in + out_dir;
        // Where the line doubles straight back the sum is zero and cannot be normalised, so the
        // incoming normal serves.
        glm::vec2 mitre = glm::length(sum) > 1e-6f ? normal(glm::normalize(sum)) : normal(in);
        const float cosine = glm::dot(mitre, normal(in));
        const float half = points[i].width * 0.5f;
        // Dividing by the cosine keeps the width even round a corner: a right angle with half = 1
        // reaches 1.41. The floor of 0.5 limits the reach to twice the half width.
        const float reach = half / std::max(cosine, 1 / kMaxMitre);
        const float t = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        out.push_back({points[i].position + mitre * reach, t, points[i].color});
        out.push_back({points[i].position - mitre * reach, t, points[i].color});
    }
    return out;
}

std::vector<int> strip_indices(size_t points) {
    std::vector<int> indices;
    for (int i = 0; i + 1 < static_cast<int>(points); ++i) {
        const int a = 2 * i;
        // The first quad is 0, 1, 3 and 0, 3, 2.
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    return indices;
}

}  // namespace gb
