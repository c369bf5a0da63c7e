#include "platform/app/headless_app.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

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

    const auto path = std::filesystem::temp_directory_path() / "gb-headless-app.png";
    ASSERT_TRUE(app.shot(path));
    auto image = Bitmap::load_png(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, glm::ivec2(90, 160));
    EXPECT_EQ(image->at(45, 80), Color::bytes(255, 0, 0));
    std::filesystem::remove(path);
    EXPECT_FALSE(app.shot("/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace gb
