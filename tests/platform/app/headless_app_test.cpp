#include "platform/app/headless_app.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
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

// Whether each press landed on the interface, as the frame's steps read it on the frame of the press.
struct PressWatcher : Component {
    std::vector<bool> over;
    void update() override {
        if (Input::pointer_down()) over.push_back(Input::pointer_over_interface());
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

// A second app in one process, as a relaunch makes, still pumps the fed touches before the interface reads them:
// on the frame of a press the game knows whether it landed on a panel, and not where the pointer was a frame before.
TEST_F(HeadlessAppTest, ASecondAppPumpsTheInputBeforeTheInterfaceReadsIt) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        HeadlessApp app({.size = {90, 160}});
        Object::create("Main Camera").add<Camera>();
        Object& canvas = Object::create("Canvas");
        canvas.add<Canvas>();
        canvas.add<Raycaster>();
        Object& panel = Object::create("Panel", &canvas);  // the top half of the screen
        panel.add<RectTransform>(
            RectSpec{.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 640}});
        panel.add<Image>();
        auto& watcher = Object::create("Watcher").add<PressWatcher>();
        for (glm::vec2 at : {glm::vec2(45, 20), glm::vec2(45, 140), glm::vec2(45, 20)}) {
            Input::feed_press(0, at);
            app.step();
            Input::feed_release(0, at);
            app.step();
        }
        EXPECT_EQ(watcher.over, (std::vector<bool>{true, false, true}));
    }
}

}  // namespace
}  // namespace gb
