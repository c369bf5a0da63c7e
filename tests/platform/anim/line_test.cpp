/*
 * Checks the geometry of line strips and of the lightning built from them. Most tests set points
 * and widths and read outline(), which gives two vertices for each point, left then right of the
 * direction of travel. Point i is therefore at 2i and 2i + 1, and the mean of the pair lies on the
 * centre line. The lightning test also steps time, since bolts are renewed and fade as it runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/line_renderer.h"
#include "platform/anim/spline_lightning.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

void expect_near(glm::vec2 a, glm::vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

struct Lines : EngineFixture {
    Object& holder = Object::create("line");
    // Initialised from holder, so it must stay declared after it.
    LineRenderer& line = holder.add<LineRenderer>();
};

TEST_F(Lines, StripRunsAlongThePointsWithWidthAndColourByLength) {
    line.set_positions({{-1, 0, 0}, {0, 0, 0}, {3, 0, 0}});
    line.start_width = 0.2f;
    line.end_width = 0.6f;
    line.start_color = Color::black();
    line.end_color = Color::white();
    auto strip = line.outline();
    ASSERT_EQ(strip.size(), 6u);
    expect_near(strip[0].position, {-1, 0.1f});
    expect_near(strip[1].position, {-1, -0.1f});
    expect_near(strip[2].position, {0, 0.15f});  // a quarter of the length
    EXPECT_FLOAT_EQ(strip[2].color.r, 0.25f);
    EXPECT_FLOAT_EQ(strip[2].along, 0.25f);
    expect_near(strip[5].position, {3, -0.3f});
}

TEST_F(Lines, CornersMitreAndSharpTurnsAreCapped) {
    line.start_width = line.end_width = 0.2f;
    line.set_positions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    auto strip = line.outline();
    // Both edges move 0.1, half the width, along each axis, which keeps the strip at full width
    // through the bend.
    expect_near(strip[2].position, {0.9f, 0.1f});  // the inside of the right angle
    expect_near(strip[3].position, {1.1f, -0.1f});
    line.set_positions({{0, 0, 0}, {1, 0, 0}, {0, 0.01f, 0}});  // nearly back on itself
    // An uncapped mitre would reach about 0.1 / sin(0.005), some 20 units away. The points
    // themselves lie 0.5 from this centre, leaving 0.3 for the corner.
    for (auto& v : line.outline()) EXPECT_LT(glm::distance(v.position, glm::vec2(0.5f, 0)), 0.8f);
    line.set_positions({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}});  // a repeated point is harmless
    // A segment of no length has no direction, and dividing by its length would give NaN.
    for (auto& v : line.outline()) EXPECT_FALSE(std::isnan(v.position.x));
}

TEST_F(Lines, LocalPointsFollowTheObjectAndTheListDrawsOneMesh) {
    line.world_space = false;
    holder.set_position(glm::vec2(5, 5));
    line.set_positions({{0, 0, 0}, {1, 0, 0}});
    auto strip = line.outline();
    // The object's position is added to the point (1, 0), and the right-hand edge lies half the
    // default width of 0.1 below.
    expect_near(strip[3].position, {6, 4.95f});
    View view;
    view.world_min = {0, 0};
    view.world_max = {10, 10};
    DrawList list;
    line.draw(list, view);
    EXPECT_EQ(list.item_count(), 1u);
    // Two points make one quad, drawn as two triangles.
    EXPECT_EQ(list.batches()[0].indices.size(), 6u);
}

TEST_F(Lines, LightningRunsThroughItsObjectsStrikesAgainWhenAutomaticAndStopsWhenManual) {
    auto& bolt = holder.add<SplineLightning>();
    Object& a = Object::create("a");
    Object& b = Object::create("b");
    b.set_position(glm::vec2(2, 1));
    bolt.set_path({Ref<Object>(a), Ref<Object>(b), Ref<Object>(a)});
    // Without jitter the bolt follows its path exactly, so the checks on its start and on b can be
    // strict.
    bolt.jitter = 0;
    bolt.set_mode(LightningMode::Automatic);
    // No frame has run yet: switching to automatic strikes at once.
    ASSERT_TRUE(bolt.showing());
    auto first = bolt.outline();
    // 17 points along the whole path, with two vertices each.
    ASSERT_EQ(first.size(), 2u * 17);
    expect_near((first.front().position + first[1].position) * 0.5f, {0, 0});
    bool passes_b = false;
    for (size_t i = 0; i < first.size(); i += 2)
        passes_b |= glm::distance((first[i].position + first[i + 1].position) * 0.5f, glm::vec2(2, 1)) < 1e-3f;
    EXPECT_TRUE(passes_b);
    bolt.jitter = 0.1f;
    run(0.1f);
    EXPECT_NE(bolt.outline()[4].position, first[4].position);  // struck again, a new shape

    bolt.set_mode(LightningMode::Manual);
    // No new strike comes in manual mode, and the last one has faded by now.
    run(0.3f);
    EXPECT_FALSE(bolt.showing());
    Object::destroy(b);
    frame();
    bolt.strike();
    // The path still lists a twice, but with b gone both entries are the same place.
    EXPECT_FALSE(bolt.showing());  // only one place left: no bolt, no fault
    EXPECT_EQ(callback_errors(), 0);
}

}  // namespace
}  // namespace gb
