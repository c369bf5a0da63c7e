// The menu's moving decorations: drifting clouds that come round, bubbles that change colour only to colours they
// have, a whale that starts within 3 s, and the logo that drops in and then bobs with its light on.

#include <gmock/gmock.h>

#include "../../ui/forms/form_fixture.h"
#include "map/menu_decor/menu_logo.h"
#include "map/menu_decor/rand_ani.h"
#include "map/menu_decor/random_ball_in_menu.h"
#include "map/menu_decor/scrolling_fog.h"
#include "map/menu_decor/views/menu_decor_view.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/kit/kit.h"

namespace gb {
namespace {

// Decorations are placed on the fixture's canvas and played by letting frames pass. The fog's step
// and the bubble's choice of index are plain calculations, so they are checked with exact values
// first and then through the running component. The whale and logo tests wait for a set time and
// read which animation their skeletons are playing.
struct MenuDecor : FormFixture {};

TEST_F(MenuDecor, FogDriftsLeftAndComesRoundFromTheRight) {
    Object& cloud = kit::element(canvas, "Cloud", {.size = {100, 50}});
    auto& fog = cloud.add<ScrollingFog>();
    fog.speed = 100;
    // A step moves left by speed times seconds: from -646 at 100 a second to -746. From -700 it
    // would reach -800, which is past the left limit, so the cloud reappears at 784.
    const struct { float from, seconds, to; } cases[] = {{0, 1, -100}, {-646, 1, -746}, {-700, 1, 784}, {0, 0.5f, -50}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(fog.Step(c.from, c.seconds), c.to) << c.from;
    seconds_pass(1);
    // The running cloud moves in whole frames, so its place may differ a little from one exact
    // step; 2 units are 0.02 s of drift.
    EXPECT_NEAR(cloud.get<RectTransform>()->anchored_position().x, -100, 2);
}

TEST_F(MenuDecor, ABubbleOnlyEverShowsOneOfItsOwnColours) {
    // A draw of exactly 1 is included because 1 times 2 would give index 2, one past the end; it
    // must give the last index instead.
    for (float draw : {0.0f, 0.49f, 0.5f, 0.999f, 1.0f})
        EXPECT_THAT(RandomBallInMenu::PickIndex(draw, 2), ::testing::AnyOf(0, 1));
    EXPECT_EQ(RandomBallInMenu::PickIndex(1.0f, 6), 5);
    // With no colours there is no valid index, and -1 says so.
    EXPECT_EQ(RandomBallInMenu::PickIndex(0.5f, 0), -1);

    Image& bubble = kit::picture(canvas, "Bubble", {.picture = "bubbles/blue"});
    auto& change = bubble.object().add<RandomBallInMenu>();
    change.lstSprBalls = {Sprites::get("bubbles/red"), Sprites::get("bubbles/green")};
    change.lstRd = {1, 2, 3, 4, 5, 6, 7, 8};  // longer than the sprites: it must not bound the choice
    change.imgBall = bubble;
    change.timeChange = 1;
    // Just before the first change the bubble still shows its starting blue. Blue is not in its
    // list, so a change that failed to happen would be caught below.
    seconds_pass(0.9f);
    EXPECT_EQ(bubble.sprite, Sprites::get("bubbles/blue"));
    for (int i = 0; i < 20; ++i) {
        seconds_pass(1);
        EXPECT_THAT(bubble.sprite, ::testing::AnyOfArray(change.lstSprBalls));
    }
}

TEST_F(MenuDecor, ACopyStartsItsLoopWithinThreeSeconds) {
    for (int copy = 0; copy < 4; ++copy) {
        Object& whale = kit::element(canvas, "Whale");
        auto& skeleton = whale.add<SkeletonGraphic>("whale");
        ASSERT_TRUE(skeleton.valid());
        whale.add<rand_ani>().ani = "anim_whale";
    }
    // Each copy may wait a different time, so the test lets the longest wait pass and a little
    // more; after that the result does not depend on chance.
    seconds_pass(rand_ani::kLongestWait + 0.1f);
    for (SkeletonGraphic* whale : canvas.get_all_in_children<SkeletonGraphic>())
        EXPECT_EQ(whale->skeleton().current_animation(), "anim_whale");
}

TEST_F(MenuDecor, TheLogoDropsInThenBobsWithItsLightOnInPlaceOfTheStillOne) {
    // The still logo must be there under this name before the decorations are added, as they hide
    // it when the moving one takes its place.
    Object& still = kit::element(canvas, "Logo");
    add_menu_decorations(canvas);
    frames(1);
    EXPECT_FALSE(still.active_self());
    MenuLogo* logo = canvas.get_in_children<MenuLogo>();
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->objLight->active_self());
    Skeleton& title = logo->LogoAndroid->get<SkeletonGraphic>()->skeleton();
    EXPECT_EQ(title.current_animation(), "start");
    // By now the drop is over: the light comes on and the title has gone from its start animation
    // to idle.
    seconds_pass(1.4f);
    EXPECT_TRUE(logo->objLight->active_self());
    EXPECT_EQ(title.current_animation(), "idle");
}

}  // namespace
}  // namespace gb
