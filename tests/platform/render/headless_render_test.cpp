/*
 * Renders real frames offscreen and compares the pixels read back, covering order, blending,
 * texture updates, flipping, clipping, resizing and the circle cover. The fixture sets up the
 * device, a camera and the render system; tests then place sprites, run a frame and look up
 * colours by world position. Sprites placed in the scene are drawn by frame(), while the clipping
 * test hands its batches to the device directly.
 */
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/render/camera.h"
#include "platform/render/circle_cover.h"
#include "platform/render/graphics_device.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

// A 72 x 128 frame: one world unit is 10 pixels.
struct HeadlessRender : EngineFixture {
    // Graphics owns the device, so this pointer is good only until the destructor sets the device
    // to null.
    SdlDevice* device = nullptr;
    Camera* camera = nullptr;
    HeadlessRender() {
        auto made = SdlDevice::offscreen({72, 128});
        device = made.get();
        Graphics::set_device(std::move(made));
        camera = &Object::create("Main Camera").add<Camera>();
        camera->background = Color::bytes(0, 0, 64);
        RenderSystem::install();
    }
    // The render system goes first, while the device it draws with still exists.
    ~HeadlessRender() override {
        RenderSystem::uninstall();
        Graphics::set_device(nullptr);
    }
    // 200 design pixels are 2 world units, so a square covers 20 x 20 pixels of this small frame,
    // whatever its 4 x 4 texture.
    SpriteRef square(const std::string& name, Color color) {
        TextureInfo texture = Graphics::device().create_texture(Bitmap::filled({4, 4}, color));
        return Sprites::add({.name = name, .texture = texture.id, .size = {200, 200}});
    }
    SpriteRenderer& place(SpriteRef sprite, glm::vec2 at, int order = 0) {
        Object& o = Object::create(sprite->name);
        o.set_position(at);
        auto& r = o.add<SpriteRenderer>(std::move(sprite));
        r.order = order;
        return r;
    }
    // Reads the frame last drawn, so frame() must run after a change and before this call.
    Color pixel(glm::vec2 world) {
        auto frame = device->read_frame();
        const glm::vec2 at = camera->world_to_screen(world);
        return frame->at(static_cast<int>(at.x), static_cast<int>(at.y));
    }
};

// Allows about 5 steps of 255 for rounding in the blend. Alpha is not compared.
void expect_color(Color actual, Color expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

TEST_F(HeadlessRender, DrawsSpritesInOrderWithAlphaAndAdditiveBlending) {
    // Placed before the green square but with a higher order, so it comes out on top only if order
    // outranks placing. Red spans x -1 to 1 and green 0.5 to 2.5, which leaves 2.2 to green alone.
    place(square("red", Color::bytes(255, 0, 0)), {0, 0}, 1);
    place(square("green", Color::bytes(0, 255, 0)), {1.5f, 0}, 0);  // under the red one where they overlap
    SpriteRenderer& glass = place(square("white", Color::white()), {0, -4});
    glass.set_color(Color::white().with_alpha(0.5f));
    SpriteRenderer& glow = place(square("glow", Color::bytes(0, 128, 0)), {0, 4});
    glow.additive = true;
    frame();

    expect_color(pixel({0, 0}), Color::bytes(255, 0, 0), "red on top");
    expect_color(pixel({2.2f, 0}), Color::bytes(0, 255, 0), "green beside it");
    expect_color(pixel({-3, 3}), Color::bytes(0, 0, 64), "background");
    // Half of 255 plus half of the background: about 128 in red and green, and 128 + 32 = 160 in
    // blue.
    expect_color(pixel({0, -4}), Color::bytes(128, 128, 160), "half white over the background");
    // Additive light leaves the background whole: green 0 + 128, blue 64 + 0.
    expect_color(pixel({0, 4}), Color::bytes(0, 128, 64), "light added to the background");
    // Each square has a texture of its own, so none of the four can share a draw call.
    EXPECT_EQ(device->draw_calls(), 4);
}

// The glyphs' texture grows by rows: only those given change, and rows past the image's edge are cut off.
TEST_F(HeadlessRender, ATextureUpdatedByRowsChangesOnlyThoseRows) {
    SpriteRef sprite = square("rows", Color::bytes(255, 0, 0));
    const Bitmap blue = Bitmap::filled({4, 4}, Color::bytes(0, 0, 255));
    // The image has rows 0 to 3 only, so the range given runs past its end; it is cut and the
    // update still succeeds.
    ASSERT_TRUE(device->update_texture_rows(sprite->texture, blue, 2, 5, {.bleed = false}));
    // A bitmap of another height than the texture is refused, and the red found in the top rows
    // below shows that it changed nothing.
    EXPECT_FALSE(device->update_texture_rows(sprite->texture, Bitmap::filled({4, 2}, Color::white()), 0, 2));
    place(sprite, {0, 0});
    frame();
    // The sprite is 2 units high, so each of its four rows covers half a unit: y 0.6 falls in row
    // 0 and y -0.6 in row 3.
    expect_color(pixel({0, 0.6f}), Color::bytes(255, 0, 0), "the top rows, kept");
    expect_color(pixel({0, -0.6f}), Color::bytes(0, 0, 255), "the bottom rows, replaced");
}

// A picture that shares its texture with others, flipped and cut by the frame's edge: it shows its own texels
// mirrored, never a neighbour's.
TEST_F(HeadlessRender, AFlippedPictureCutByTheEdgeMirrorsItsOwnTexels) {
    Bitmap sheet = Bitmap::filled({4, 8}, Color::bytes(0, 0, 255));  // the neighbour above: rows 0 to 3
    // Rows 4 and 5 are red, 6 and 7 green. The sprite below takes only this half of the sheet,
    // with red above green until flipped.
    for (int x = 0; x < 4; ++x)
        for (int y = 4; y < 8; ++y) sheet.set(x, y, y < 6 ? Color::bytes(255, 0, 0) : Color::bytes(0, 255, 0));
    TextureInfo texture = Graphics::device().create_texture(sheet);
    SpriteRef lower = Sprites::add(
        {.name = "lower", .texture = texture.id, .uv_min = {0, 0.5f}, .uv_max = {1, 1}, .size = {200, 300}});
    place(lower, {-2, 5.4f}).flip_y = true;  // the frame's top edge at 6.4 cuts its bottom half away
    place(lower, {2, -5.4f}).flip_y = true;  // and its bottom edge cuts its top half
    place(lower, {-2, -5.4f}).flip_x = true;
    frame();
    // Flipped, green lies above the sprite's middle at y 5.4 and red below it, so 6 is green and
    // 4.5 red. Blue at any of these points would mean a texel taken from the neighbour.
    expect_color(pixel({-2, 6}), Color::bytes(0, 255, 0), "cut at the top: green above");
    expect_color(pixel({-2, 4.5f}), Color::bytes(255, 0, 0), "cut at the top: red below");
    expect_color(pixel({2, -4.5f}), Color::bytes(0, 255, 0), "cut at the bottom: green above");
    expect_color(pixel({2, -6}), Color::bytes(255, 0, 0), "cut at the bottom: red below");
    // flip_x swaps left and right only, so here red stays above the middle at y -5.4.
    expect_color(pixel({-2, -4.5f}), Color::bytes(255, 0, 0), "mirrored sideways: red still above");
}

TEST_F(HeadlessRender, OneAtlasInARowIsOneDrawCallAndClipsCut) {
    SpriteRef red = square("red", Color::bytes(255, 0, 0));
    // The squares run from x -3 to 2.8 with one texture and one order, so they can all go in a
    // single batch.
    for (int i = 0; i < 30; ++i) place(red, {-3 + 0.2f * i, 0});
    frame();
    EXPECT_EQ(device->draw_calls(), 1);

    // From here the test draws by itself between begin_frame and end_frame, in screen pixels
    // instead of world units.
    RenderSystem::uninstall();
    DrawList list;
    const Vertex quad[4] = {{{0, 0}, {0, 0}, Color::white()},
                            {{72, 0}, {1, 0}, Color::white()},
                            {{72, 128}, {1, 1}, Color::white()},
                            {{0, 128}, {0, 1}, Color::white()}};
    list.add_quad({.clip = ClipRect{10, 20, 30, 40}}, quad);
    device->begin_frame(Color::black());
    for (const DrawBatch& batch : list.batches()) device->draw(batch);
    device->end_frame();
    auto image = device->read_frame();
    ASSERT_TRUE(image);
    // The quad fills the whole frame with white, so black can only come from the clip: (5, 25)
    // lies left of it and (15, 65) below it.
    EXPECT_EQ(image->at(15, 25), Color::white());
    EXPECT_EQ(image->at(5, 25), Color::black());
    EXPECT_EQ(image->at(15, 65), Color::black());
}

TEST_F(HeadlessRender, TexturesSurviveAResizeAndTheFrameWritesAsPng) {
    place(square("red", Color::bytes(255, 0, 0)), {0, 0});
    // The texture was made before the resize and must still draw after it. The aspect is
    // unchanged, so the sprite stays in the centre, now pixel (72, 128).
    device->resize({144, 256});
    frame();
    auto image = device->read_frame();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, glm::ivec2(144, 256));
    expect_color(image->at(72, 128), Color::bytes(255, 0, 0), "centre after resize");
    const auto path =
        std::filesystem::temp_directory_path() / ("gb-headless-shot-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(image->save_png(path));
    auto back = Bitmap::load(path);
    ASSERT_TRUE(back);
    // PNG loses nothing, so the pixel must come back exactly, without a tolerance.
    EXPECT_EQ(back->at(72, 128), image->at(72, 128));
    std::filesystem::remove(path);
}

TEST_F(HeadlessRender, TheCircleCoverOpensFromTheCentreAndFades) {
    // On white, the cover's share of a pixel is simply 1 minus its red.
    camera->background = Color::white();
    CircleCover& cover = Object::create("cover").add<CircleCover>();
    struct Case {
        float opacity, offset;
        float centre, corner;  // how much of the black cover shows there
    };
    // At offset 0 the cover is closed; at 0.5 the hole has reached the centre but not the corners;
    // at 1 it has cleared them as well. A negative offset stays closed. Opacity scales what is
    // left: 0.5 when closed gives half black everywhere.
    const Case cases[] = {
        {1, 0, 1, 1}, {1, 0.5f, 0, 1}, {1, 1, 0, 0}, {1, -0.3f, 1, 1}, {0, 0, 0, 0}, {0.5f, 0, 0.5f, 0.5f},
    };
    // One cover serves all cases, so each frame must take up the new opacity and offset.
    for (const Case& c : cases) {
        cover.opacity = c.opacity;
        cover.offset = c.offset;
        frame();
        auto image = device->read_frame();
        const std::string what = "opacity " + std::to_string(c.opacity) + ", offset " + std::to_string(c.offset);
        EXPECT_NEAR(1 - image->at(36, 64).r, c.centre, 0.02f) << what << " at the centre";
        EXPECT_NEAR(1 - image->at(0, 0).r, c.corner, 0.02f) << what << " at a corner";
        EXPECT_NEAR(1 - image->at(71, 127).r, c.corner, 0.02f) << what << " at the far corner";
    }
}

}  // namespace
}  // namespace gb
