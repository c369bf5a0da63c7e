#include "platform/render/circle_cover.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace gb {

namespace {
constexpr int kSegments = 72;

// A band between two circles, its colour running from the inner one's to the outer one's.
void add_ring(DrawList& list, const DrawList::Style& style, glm::vec2 centre, float inner, float outer, Color in,
              Color out) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(size_t{2} * kSegments);
    indices.reserve(size_t{6} * kSegments);
    for (int i = 0; i < kSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kSegments;
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        vertices.push_back({centre + direction * inner, {0, 0}, in});
        vertices.push_back({centre + direction * outer, {0, 0}, out});
        const int a = 2 * i, b = 2 * ((i + 1) % kSegments);
        for (int k : {a, a + 1, b + 1, a, b + 1, b}) indices.push_back(k);
    }
    list.add_mesh(style, vertices, indices);
}
}  // namespace

void CircleCover::draw(DrawList& list, const View& view) {
    const float alpha = color.a * std::clamp(opacity, 0.0f, 1.0f);
    if (alpha <= 0) return;
    const Color solid = color.with_alpha(alpha);
    const DrawList::Style style{sort_key()};
    const glm::vec2 size = view.screen_size;
    const glm::vec2 c = centre * size;
    // The farthest corner: a hole of this radius clears the whole screen.
    const float reach = glm::length(glm::max(c, size - c));
    const float soft = std::max(softness, 0.0f) * reach;
    const float outer = std::clamp(offset, 0.0f, 1.0f) * (reach + soft);
    if (outer <= 0) {
        const Vertex quad[4] = {
            {{0, 0}, {0, 0}, solid}, {{size.x, 0}, {0, 0}, solid}, {size, {0, 0}, solid}, {{0, size.y}, {0, 0}, solid}};
        list.add_quad(style, quad);
        return;
    }
    const float inner = std::max(outer - soft, 0.0f);
    if (outer > inner) add_ring(list, style, c, inner, outer, solid.with_alpha(0), solid);
    // Past the corners by a margin, so the polygon's flat sides stay off screen.
    const float beyond = reach * 1.1f + 1;
    if (outer < reach) add_ring(list, style, c, outer, beyond, solid, solid);
}

}  // namespace gb
