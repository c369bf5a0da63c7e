/*
 * Checks an effect drawn as an interface element: sizes and speeds count in canvas units, and
 * particles stay where they were born when the element moves. The test steps time, draws the
 * canvas by hand through drawn() and compares vertices in screen pixels, turning canvas units into
 * pixels with the canvas's scale factor.
 */
#include "platform/anim/particle_graphic.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/sprites.h"
#include "platform/ui/ui_fixture.h"

namespace gb {
namespace {

struct ParticleGraphics : UiFixture {
    Object& root = canvas("Canvas");
    // Effects find pictures by name in a list shared by the whole program, so it is filled here
    // and emptied in the destructor.
    ParticleGraphics() { Sprites::add({.name = "fx/dot", .size = {10, 10}}); }
    ~ParticleGraphics() override { Sprites::clear(); }

    std::vector<DrawBatch> drawn() {
        DrawList list;
        root.get<Canvas>()->draw(list, InterfaceView::current());
        return list.batches();
    }
    static glm::vec2 center(const DrawBatch& batch, size_t quad) {
        glm::vec2 c(0);
        // Each particle takes four vertices in a row, so quad n starts at 4n.
        for (size_t k = 0; k < 4; ++k) c += batch.vertices[quad * 4 + k].position;
        return c / 4.0f;
    }
};

TEST_F(ParticleGraphics, BurstSpreadsInCanvasUnitsInsideTheCanvasAndStaysBehindInIt) {
    screen({1280, 720});  // the canvas shrinks: a canvas unit is not a pixel
    Object& burst = element(root, "Burst", {.position = {-300, 0}, .size = {0, 0}});
    auto& fx = burst.add<ParticleGraphic>(EffectData::parse("burst", R"({"emitters": [
        {"picture": "fx/dot", "burst": 8, "life": 5, "speed": 100, "tinted": true, "alphaOverLife": [1]}]})"));
    fx.set_color(Color{1, 0, 0, 1});
    frame(0.5f);  // born at the end of this step
    frame(0.5f);
    ASSERT_EQ(fx.particle_count(), 8u);

    const float pixels = root.get<Canvas>()->scale_factor({1280, 720});
    // Taken before the element moves, since this is the place of birth.
    const glm::vec2 origin = screen_rect(burst).center();
    const Rect canvas_rect = screen_rect(root);
    auto batches = drawn();
    // Particles with the same picture share one batch: 8 quads of 4 vertices make 32.
    ASSERT_EQ(batches.size(), 1u);
    const DrawBatch& b = batches[0];
    ASSERT_EQ(b.vertices.size(), 32u);
    std::vector<glm::vec2> before;
    for (size_t i = 0; i < 8; ++i) {
        before.push_back(center(b, i));
        EXPECT_NEAR(glm::length(before.back() - origin), 50 * pixels, 0.01f);  // 100 units a second for half a second
        // The first two vertices span the top or bottom edge, and a 10-pixel picture is 10 canvas
        // units wide.
        EXPECT_NEAR(b.vertices[i * 4 + 1].position.x - b.vertices[i * 4].position.x, 10 * pixels, 0.01f);
        EXPECT_EQ(b.vertices[i * 4].color, (Color{1, 0, 0, 1}));
    }
    for (const Vertex& v : b.vertices) EXPECT_TRUE(canvas_rect.contains(v.position));

    // Moving the element leaves the particles where they are in the canvas.
    burst.get<RectTransform>()->set_anchored_position({300, 0});
    // No frame runs between the two drawings, so the particles have not flown on, and a shift
    // could only come from moving the element.
    batches = drawn();
    ASSERT_EQ(batches.size(), 1u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(center(batches[0], i).x, before[i].x, 0.01f);
        EXPECT_NEAR(center(batches[0], i).y, before[i].y, 0.01f);
    }
    EXPECT_EQ(callback_errors(), 0);
}

}  // namespace
}  // namespace gb
