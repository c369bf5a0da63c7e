#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ui_fixture.h"

namespace gb {
namespace {

struct RectLayout : UiFixture {};

struct Aspect {
    glm::vec2 screen;
    float scale;  // with match 0.5 the geometric mean of the width and height ratios
};

TEST_F(RectLayout, CornerAndStretchedElementsHoldTheirEdgesFromThreeByFourToNineByTwentyOne) {
    const Aspect aspects[] = {
        {{720, 1280}, 1},
        {{1080, 1920}, 1.5f},
        {{768, 1024}, std::sqrt(768.0f / 720 * 1024 / 1280)},
        {{1080, 2520}, std::sqrt(1080.0f / 720 * 2520 / 1280)},
    };
    for (const Aspect& a : aspects) {
        SCOPED_TRACE(testing::Message() << a.screen.x << "x" << a.screen.y);
        screen(a.screen);
        Object& root = canvas("Canvas");
        frame();
        // 100 x 80 at the top right, 10 units in from both edges, pivot at its own top right.
        Object& corner = element(
            root, "Corner",
            {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .pivot = {1, 1}, .position = {-10, -10}, .size = {100, 80}});
        Object& bar = element(root, "Bar", RectSpec::stretch(20, 0, 20, 0));
        bar.get<RectTransform>()->set_anchors({0, 0}, {1, 0});
        bar.get<RectTransform>()->set_pivot({0.5f, 0});
        bar.get<RectTransform>()->set_size_delta({-40, 120});
        bar.get<RectTransform>()->set_anchored_position({0, 0});

        const float s = a.scale;
        EXPECT_NEAR(root.get<Canvas>()->scale_factor(a.screen), s, 1e-4f);
        EXPECT_THAT(screen_rect(corner), NearRect(Rect{{a.screen.x - 110 * s, 10 * s}, {100 * s, 80 * s}}));
        EXPECT_THAT(screen_rect(bar), NearRect(Rect{{20 * s, a.screen.y - 120 * s}, {a.screen.x - 40 * s, 120 * s}}));
        Object::destroy(root);
        frame();
    }
}

TEST_F(RectLayout, ResizingTheScreenKeepsAnchoredPositionsAndStretchesChildren) {
    Object& root = canvas("Canvas");
    Object& panel = element(root, "Panel", RectSpec::stretch(50, 50, 50, 50));
    Object& label = element(
        panel, "Label",
        {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -20}, .size = {-20, 60}});
    frame();
    EXPECT_EQ(label.get<RectTransform>()->size(), glm::vec2(600, 60));
    screen({1440, 2560});  // the same shape, twice the pixels
    frame();
    EXPECT_EQ(label.get<RectTransform>()->size(), glm::vec2(600, 60));
    EXPECT_THAT(screen_rect(label), NearRect(Rect{{120, 140}, {1200, 120}}));
    screen({720 * 1.5f, 1280});  // wider: the panel and the label stretch
    frame();
    EXPECT_GT(label.get<RectTransform>()->size().x, 600);
    EXPECT_EQ(label.get<RectTransform>()->anchored_position(), glm::vec2(0, -20));
}

TEST_F(RectLayout, MovingTheObjectMovesTheAnchoredPositionAndTurningTurnsTheRect) {
    Object& root = canvas("Canvas");
    Object& box = element(root, "Box", {.anchor_min = {0, 0}, .anchor_max = {0, 0}, .position = {100, 100}});
    box.set_local_position(box.local_position() + glm::vec3(5, 0, 0));
    EXPECT_EQ(box.get<RectTransform>()->anchored_position(), glm::vec2(105, 100));
    box.set_local_rotation(90);
    box.set_local_scale({2, 1});
    // A 100 x 100 box scaled 2 x 1 and turned a quarter about its centre covers 100 x 200 on the screen.
    EXPECT_THAT(screen_rect(box), NearRect(Rect{{55, 1280 - 200}, {100, 200}}));
}

TEST_F(RectLayout, ReparentingBetweenCanvasAndWorldKeepsTheWorldPose) {
    Object& root = canvas("Canvas");
    Object& coin = element(root, "Coin", {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-60, -60}});
    frame();
    const glm::vec3 world = coin.position();
    // The stand-in camera shows 100 pixels a unit around the origin: the top right corner less 60 pixels.
    EXPECT_NEAR(world.x, 3.0f, 1e-4f);
    EXPECT_NEAR(world.y, 5.8f, 1e-4f);
    Object& flying = Object::create("Flying");
    coin.set_parent(&flying);
    EXPECT_NEAR(coin.position().x, world.x, 1e-4f);
    coin.set_parent(&root);
    EXPECT_NEAR(coin.position().y, world.y, 1e-4f);
    EXPECT_NEAR(coin.get<RectTransform>()->anchored_position().x, -60, 1e-3f);
    EXPECT_NEAR(coin.lossy_scale().x, 0.01f, 1e-6f);
}

}  // namespace
}  // namespace gb
