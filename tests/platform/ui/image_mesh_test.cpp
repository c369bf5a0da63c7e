/*
 * Checks the triangles that image_mesh builds for nine-slice, horizontal and radial fills, and the
 * rectangle it picks to keep a sprite's aspect. The functions append to a mesh passed in, so a
 * test clears it or takes a new one between shapes. Total area serves as the main measure, backed
 * by a few exact corners where position and texture mapping matter. Positions have y growing
 * upwards, while v grows downwards.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/image.h"

namespace gb {
namespace {

// Sums half the absolute cross product of each triangle, so winding does not matter but
// overlapping triangles would count twice. Testing i + 2 against the size handles an empty mesh
// without an unsigned underflow.
float area(const GraphicMesh& mesh) {
    float total = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                        c = mesh.vertices[mesh.indices[i + 2]].position;
        total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return total;
}

Sprite framed() {
    Sprite s;
    s.size = {100, 100};
    // The 100 x 100 sprite takes up half the texture on each axis, so one sprite unit is 0.005 in
    // uv. The four borders differ, so a swapped side shows up in the numbers.
    s.uv_min = {0.5f, 0};
    s.uv_max = {1, 0.5f};
    s.border = {10, 20, 30, 40};  // left, bottom, right, top
    return s;
}

TEST(ImageMesh, NineSliceKeepsBordersAndMapsThemToTheSpriteEdges) {
    GraphicMesh mesh;
    image_mesh::sliced(mesh, {{0, 0}, {300, 200}}, framed(), Color::white(), true);
    // Nine quads of four vertices each, nothing shared between them. The top right one is the
    // last, and its vertices 0 and 2 are its top left and bottom right corners.
    ASSERT_EQ(mesh.vertices.size(), 36u);
    // The top right quad: 30 wide and 40 high, from the sprite's own top right corner.
    const Vertex* top_right = &mesh.vertices[size_t{8} * 4];
    EXPECT_EQ(top_right[0].position, glm::vec2(270, 200));
    EXPECT_EQ(top_right[2].position, glm::vec2(300, 160));
    // The right border is 30 of 100 units, so the quad starts at u = 1 - 0.3 x 0.5 = 0.85 and its
    // lower edge is at v = 0.4 x 0.5 = 0.2.
    EXPECT_FLOAT_EQ(top_right[0].uv.x, 1 - 30 / 100.0f * 0.5f);
    EXPECT_FLOAT_EQ(top_right[0].uv.y, 0);
    EXPECT_FLOAT_EQ(top_right[2].uv.y, 40 / 100.0f * 0.5f);
    EXPECT_FLOAT_EQ(area(mesh), 300 * 200);

    mesh.clear();
    image_mesh::sliced(mesh, {{0, 0}, {300, 200}}, framed(), Color::white(), false);
    // Without the centre, a hole of 260 x 140 is left inside the borders: 60000 - 36400 = 23600.
    EXPECT_FLOAT_EQ(area(mesh), 300 * 200 - (300 - 40) * (200 - 60));
}

TEST(ImageMesh, NineSliceBordersShrinkTogetherWhenTheElementIsSmaller) {
    GraphicMesh mesh;
    image_mesh::sliced(mesh, {{0, 0}, {20, 30}}, framed(), Color::white(), true);
    // Left and right borders (10 and 30) share 20 units in their proportion; no middle column is left.
    float xs_max = 0;
    for (const Vertex& v : mesh.vertices) xs_max = std::max(xs_max, v.position.x);
    EXPECT_FLOAT_EQ(xs_max, 20);
    EXPECT_FLOAT_EQ(area(mesh), 20 * 30);
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(0, 30 * 20 / 60.0f));  // bottom border scaled 20 -> 10
}

TEST(ImageMesh, HorizontalFillShowsTheAmountFromItsOrigin) {
    GraphicMesh mesh;
    image_mesh::horizontal(mesh, {{0, 0}, {200, 50}}, nullptr, Color::white(), 0.25f, fill_origin::Right);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // A quarter of 200 counted from the right starts at x 150. The texture is cut, not squeezed,
    // so u starts at 0.75 as well.
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(150, 50));
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.75f);
    mesh.clear();
    image_mesh::horizontal(mesh, {{0, 0}, {200, 50}}, nullptr, Color::white(), 0, fill_origin::Left);
    EXPECT_TRUE(mesh.vertices.empty());
}

TEST(ImageMesh, RadialFillCoversItsShareOfTheRectangleStartingAtTheOrigin) {
    const Rect rect{{-50, -50}, {100, 100}};
    for (float amount : {0.1f, 0.25f, 0.5f, 0.6f, 0.875f, 1.0f}) {
        GraphicMesh mesh;
        image_mesh::radial(mesh, rect, nullptr, Color::white(), amount, fill_origin::Top, true);
        // On a square the swept area grows exactly with the angle at the multiples of 45 degrees.
        if (std::fmod(amount * 8, 1.0f) == 0) {
            // An amount of 0.25 sweeps 90 degrees, or two of the square's eight equal triangles,
            // which is 2500 of 10000. Amounts 0.1 and 0.6 fall between those triangles and are
            // only checked for being drawn.
            EXPECT_NEAR(area(mesh), amount * 100 * 100, 1e-2f) << amount;
        }
        EXPECT_GT(area(mesh), 0);
    }
    // A quarter from the top, clockwise, fills the top right quadrant only.
    GraphicMesh quarter;
    image_mesh::radial(quarter, rect, nullptr, Color::white(), 0.25f, fill_origin::Top, true);
    for (const Vertex& v : quarter.vertices) {
        // The small margin allows for rounding in points that should lie exactly on the axes.
        EXPECT_GE(v.position.x, -1e-4f);
        EXPECT_GE(v.position.y, -1e-4f);
    }
    GraphicMesh counter;
    image_mesh::radial(counter, rect, nullptr, Color::white(), 0.25f, fill_origin::Top, false);
    for (const Vertex& v : counter.vertices) EXPECT_LE(v.position.x, 1e-4f);
}

TEST(ImageMesh, PreservedAspectFitsInsideAroundThePivot) {
    const Rect fitted = image_mesh::fit_aspect({{-100, -50}, {200, 100}}, {50, 50}, {0.5f, 0.5f});
    // A square sprite in 200 x 100 becomes 100 x 100. The spare 100 of width is split by the pivot
    // of 0.5, so x starts at -100 + 50 = -50.
    EXPECT_EQ(fitted, (Rect{{-50, -50}, {100, 100}}));
    const Rect low = image_mesh::fit_aspect({{0, 0}, {100, 200}}, {100, 50}, {0, 0});
    // At 2:1, a width of 100 allows a height of 50, and a pivot of 0 keeps it at the bottom.
    EXPECT_EQ(low, (Rect{{0, 0}, {100, 50}}));
}

}  // namespace
}  // namespace gb
