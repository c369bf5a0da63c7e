#include "platform/app/headless_app.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace gb {
namespace {

struct Counter : Component {
    int frames = 0;
    bool pressed = false;
    void update() override {
        ++frames;
        pressed = pressed || Input::pointer_down();
    }
};

using HeadlessAppTest = EngineFixture;

TEST_F(HeadlessAppTest, HeadlessStepsAreExactSixtiethsAndDrawOnlyWhenAsked) {
    HeadlessApp app({.size = {90, 160}});
    Camera& camera = Object::create("Main Camera").add<Camera>();
    camera.background = Color::bytes(255, 0, 0);
    Counter& counter = Object::create("counter").add<Counter>();
    Input::feed_press(0, {5, 5});
    app.step(60);
    EXPECT_EQ(counter.frames, 60);
    EXPECT_TRUE(counter.pressed);
    EXPECT_DOUBLE_EQ(Time::unscaled_time, 60 * double(HeadlessApp::kStep));
    EXPECT_EQ(RenderSystem::last_frame().draw_calls, 0);

    const auto path = std::filesystem::temp_directory_path() / ("gb-headless-app-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(app.shot(path));
    auto image = Bitmap::load(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, glm::ivec2(90, 160));
    EXPECT_EQ(image->at(45, 80), Color::bytes(255, 0, 0));
    std::filesystem::remove(path);
    EXPECT_FALSE(app.shot("/nonexistent-folder/shot.png"));
}

// Pictures that meet edge to edge off the pixel grid (a 720-wide design on a 540-wide screen) leave no gap between
// them, as sliced frames and tiled strips rely on.
TEST_F(HeadlessAppTest, PicturesThatMeetOffThePixelGridLeaveNoGap) {
    HeadlessApp app({.size = {540, 960}});
    Object::create("Main Camera").add<Camera>().background = Color::bytes(0, 0, 0);
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    constexpr int kStrips = 7;
    for (int i = 0; i < kStrips; ++i) {
        Object& strip = Object::create("strip", &canvas);
        strip.add<RectTransform>(RectSpec{.anchor_min = {0, 0.5f},
                                          .anchor_max = {0, 0.5f},
                                          .pivot = {0, 0.5f},
                                          .position = {101.3f * i, 0.7f},
                                          .size = {101.3f, 201.1f}});
        strip.add<Image>();
    }
    app.step();
    const auto frame = app.draw();
    ASSERT_TRUE(frame);
    for (int x = 2; x < int(kStrips * 101.3f * 0.75f) - 2; ++x)
        for (int y = 420; y < 540; y += 7) ASSERT_EQ(frame->at(x, y), Color::white()) << "at " << x << ", " << y;
}

}  // namespace
}  // namespace gb
