/*
 * Checks which sprites reach the renderer and where their corners land on the screen. A recording
 * device keeps the batches of a frame, so vertices and item counts can be compared without drawing
 * pixels. The fixture installs the render system with one camera at the origin, and each test
 * changes sprites and runs a frame before it looks.
 */
#include "platform/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/graphics_device.h"
#include "platform/render/recording_device.h"
#include "platform/render/render_system.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

struct SpriteRendererTest : EngineFixture {
    // Owned by Graphics once moved there, and used by the tests to read the recorded frame.
    RecordingDevice* device = nullptr;
    SpriteRef ball;
    SpriteRendererTest() {
        auto made = std::make_unique<RecordingDevice>();
        device = made.get();
        Graphics::set_device(std::move(made));
        ball = Sprites::add({.name = "test/ball", .size = {100, 100}});
        Object::create("Main Camera").add<Camera>();
        RenderSystem::install();
    }
    ~SpriteRendererTest() override {
        // Uninstalled before the device is taken away, so the render system does not outlast it.
        RenderSystem::uninstall();
        Graphics::set_device(nullptr);
    }
    SpriteRenderer& sprite_at(glm::vec2 at) {
        Object& o = Object::create("ball");
        o.set_position(at);
        return o.add<SpriteRenderer>(ball);
    }
};

TEST_F(SpriteRendererTest, DrawsOnlyWhatTouchesTheView) {
    // The view spans x -3.6..3.6 and y -6.4..6.4; the ball is 1 unit wide.
    struct Case {
        glm::vec2 at;
        float scale;
        float rotation;
        bool drawn;
    };
    // At x 4.05 the ball's left edge is at 3.55, just inside 3.6; at 4.2 it is at 3.7, outside,
    // until a scale of 2 brings it to 3.2. At 4.15 only the turn helps: by 45 degrees the half
    // width grows from 0.5 to about 0.71, which reaches 3.44.
    const Case cases[] = {
        {{0, 0}, 1, 0, true},    {{4.05f, 0}, 1, 0, true},  {{4.2f, 0}, 1, 0, false},     {{0, -7.0f}, 1, 0, false},
        {{4.2f, 0}, 2, 0, true}, {{4.15f, 0}, 1, 45, true}, {{-4.3f, 6.9f}, 1, 0, false},
    };
    for (const Case& c : cases) {
        SpriteRenderer& r = sprite_at(c.at);
        r.object().set_local_scale(c.scale);
        r.object().set_rotation(c.rotation);
        frame();
        EXPECT_EQ(RenderSystem::last_frame().items, c.drawn ? 1 : 0) << c.at.x << "," << c.at.y;
        // The extra frame runs with the ball gone, so the next case counts its own sprite alone.
        Object::destroy(r.object());
        frame();
    }
}

TEST_F(SpriteRendererTest, PlacesThePictureAboutItsPivotWithFlipAndSlices) {
    // With the pivot at its bottom left, this 2 x 1 unit picture would lie right of the object;
    // flipped, it lies left of it.
    SpriteRef corner = Sprites::add({.name = "test/corner", .size = {200, 100}, .pivot = {0, 0}});
    SpriteRenderer& r = sprite_at({0, 0});
    r.sprite = corner;
    r.flip_x = true;
    frame();
    ASSERT_EQ(device->frame().size(), 1u);
    const DrawBatch& batch = device->frame()[0];
    // Flipping mirrors about the pivot: the texture's top left stays at world (0, 1), pixel (360, 540), and its
    // top right lies two units to the left. The quad's corners keep their order; the texture turns within them.
    auto at_uv = [&](glm::vec2 uv) {
        // Finds a corner by its exact texture coordinate. Without a match the result is (-1, -1),
        // which equals none of the expected positions.
        for (const Vertex& v : batch.vertices)
            if (v.uv == uv) return v.position;
        return glm::vec2(-1);
    };
    EXPECT_EQ(at_uv({0, 0}), glm::vec2(360, 540));
    EXPECT_EQ(at_uv({1, 0}), glm::vec2(160, 540));
    // Vertex 0 is still the left top corner on the screen, although it now shows the texture's
    // right side.
    EXPECT_EQ(batch.vertices[0].position, glm::vec2(160, 540));

    r.sprite = Sprites::add({.name = "test/panel", .size = {100, 100}, .border = {10, 10, 10, 10}});
    r.flip_x = false;
    r.draw_mode = SpriteDrawMode::Sliced;
    // World units: 3 makes the panel 300 pixels wide here, in place of the sprite's own 100.
    r.size = {3, 2};
    frame();
    ASSERT_EQ(device->frame().size(), 1u);
    const DrawBatch& sliced = device->frame()[0];
    // Nine slices share a grid of 4 x 4 vertices. The checks below index the first row, so a wrong
    // count stops the test.
    ASSERT_EQ(sliced.vertices.size(), 16u);
    // The left border keeps its 10 design pixels (0.1 units, 10 screen pixels) however wide the panel.
    EXPECT_FLOAT_EQ(sliced.vertices[1].position.x - sliced.vertices[0].position.x, 10);
    EXPECT_FLOAT_EQ(sliced.vertices[3].position.x - sliced.vertices[0].position.x, 300);
    // The border is 10 of the picture's 100 pixels, so it ends at a tenth of the texture however
    // far the middle is stretched.
    EXPECT_FLOAT_EQ(sliced.vertices[1].uv.x, 0.1f);
}

// Each switch is set back before the next is tried, so every count of 0 has a single cause:
// visible, then enabled, then a fully transparent colour.
TEST_F(SpriteRendererTest, HiddenDisabledAndTransparentSpritesDrawNothing) {
    SpriteRenderer& r = sprite_at({0, 0});
    frame();
    EXPECT_EQ(RenderSystem::last_frame().items, 1);
    r.visible = false;
    frame();
    EXPECT_EQ(RenderSystem::last_frame().items, 0);
    r.visible = true;
    r.set_enabled(false);
    frame();
    EXPECT_EQ(RenderSystem::last_frame().items, 0);
    r.set_enabled(true);
    r.set_color(Color::clear());
    frame();
    EXPECT_EQ(RenderSystem::last_frame().items, 0);
}

}  // namespace
}  // namespace gb
