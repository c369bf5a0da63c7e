/*
 * Draws the cover as rings of vertices around the rect's centre, each with its own opacity, and
 * lets the blending between rings make the soft edge. Vertices are appended ring by ring, and the
 * index loop relies on that order.
 */
#include "boosters/views/circle_fade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/rect_transform.h"

namespace gb {

namespace {
constexpr int kSegments = 48;
// Ring radii as shares of the half diagonal: the lit middle, the soft edge, and past the corners.
constexpr float kRings[] = {0.0f, 0.35f, 0.8f, 1.05f};
constexpr float kRingShade[] = {0.0f, 0.0f, 1.0f, 1.0f};
}  // namespace

void CircleFade::populate(GraphicMesh& mesh) {
    const Rect rect = rect_transform().rect();
    const glm::vec2 centre = rect.center();
    const float reach = std::hypot(rect.size.x, rect.size.y) * 0.5f;
    Color tint = color();
    const float shown = std::clamp(opacity, 0.0f, 1.0f);
    const int first = static_cast<int>(mesh.vertices.size());
    constexpr int kRingCount = static_cast<int>(std::size(kRings));
    for (int ring = 0; ring < kRingCount; ++ring) {
        // With centreShare 0.7 and opacity 0.8 the middle gets 0.8 * 0.7 = 0.56 and the outer
        // rings the full 0.8.
        const float shade = centreShare + (1 - centreShare) * kRingShade[ring];
        Color c = tint;
        c.a = tint.a * shown * shade;
        for (int i = 0; i < kSegments; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            const glm::vec2 at = centre + glm::vec2(std::cos(angle), std::sin(angle)) * (kRings[ring] * reach);
            mesh.vertices.push_back({at, {0.5f, 0.5f}, c});
        }
    }
    for (int ring = 0; ring + 1 < kRingCount; ++ring) {
        for (int i = 0; i < kSegments; ++i) {
            // Indices start at first, since the mesh may already hold vertices.
            const int a = first + ring * kSegments + i;
            // The remainder joins the last segment to the first; without it the ring would stay
            // open.
            const int b = first + ring * kSegments + (i + 1) % kSegments;
            const int c = a + kSegments, d = b + kSegments;
            mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
        }
    }
}

}  // namespace gb
