// The small display helpers: the colour flash and alpha pulse, the fill bar, the rotator and the list height.

#include <gtest/gtest.h>

#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/display/grid_view.h"
#include "ui/display/legacy/auto_fill_amount.h"
#include "ui/display/legacy/change_color_skeleton.h"
#include "ui/display/legacy/light_auto_on_off.h"
#include "ui/display/rotates.h"

namespace gb {
namespace {

// Puts each display helper on an object, sets its fields, and steps frames to watch the colour,
// fill, angle, size or sprite it drives. The canvas is made while the fixture's members are set,
// so it is there before a test adds its images. Time checks leave some slack because the helpers
// move in frame steps.
struct Helpers : EngineFixture {
    Object& canvas = make_canvas();
    static Object& make_canvas() {
        Object& o = Object::create("Canvas");
        o.add<Canvas>();
        return o;
    }
    // Makes an image under the canvas; a test then adds the helper it wants to the image's object.
    Image& image(const char* name) {
        Object& o = Object::create(name, &canvas);
        o.add<RectTransform>();
        return o.add<Image>();
    }
};

TEST_F(Helpers, HitFlashesOnceAndEndsWhite) {
    Image& skin = image("Skin");
    auto& flash = skin.object().add<ChangeColorSkeleton>();
    flash.colorAuto = Color{1, 0, 0, 1};
    flash.SetHitColor();
    std::vector<Color> seen{skin.color()};
    for (int i = 0; i < 30; ++i) {
        frame();
        // Only changes are recorded, so 30 frames with a single flash leave two entries, red and
        // white. A second flash would add more.
        if (!(skin.color() == seen.back())) seen.push_back(skin.color());
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(seen[1], Color::white());
    EXPECT_FALSE(flash.IsChange);
}

TEST_F(Helpers, PulseOnAnOpaqueSkeletonHeadsDownFirstAndSettlesOnItsEnd) {
    Image& skin = image("Skin");
    auto& pulse = skin.object().add<ChangeColorSkeleton>();
    pulse.AutoHideShow(1, 0.9f);
    EXPECT_TRUE(pulse.IsHide);
    // The peak is counted only once alpha has been under 0.35; otherwise the opaque start would
    // pass for the climb back.
    float lowest = 1, highest_after_low = 0;
    for (int i = 0; i < 50; ++i) {
        frame();
        lowest = std::min(lowest, skin.color().a);
        if (lowest < 0.35f) highest_after_low = std::max(highest_after_low, skin.color().a);
    }
    EXPECT_LT(lowest, 0.35f);
    EXPECT_GT(highest_after_low, 0.65f);
    run(0.3f);
    EXPECT_FALSE(pulse.IsHideShow);
    // The pulse settles on 0.9, the end value it was given, not on full opacity.
    EXPECT_NEAR(skin.color().a, 0.9f, 0.01f);
}

TEST_F(Helpers, FillBarChargesAndDropsToItsMinimum) {
    Image& bar = image("Bar");
    bar.type = Image::Type::Filled;
    bar.set_fill_amount(0);
    auto& fill = bar.object().add<AutoFillAmount>();
    fill.fillAmountMin = 0.2f;
    fill.speed = 2;
    fill.Auto();
    // At speed 2 a quarter second fills about 0.25 * 2 = 0.5, the middle of the range checked. The
    // bar is full after about 0.5 s and has dropped to 0.2 by 0.75 s.
    run(0.25f);
    EXPECT_GT(bar.fill_amount(), 0.3f);
    EXPECT_LT(bar.fill_amount(), 0.7f);
    run(0.5f);
    EXPECT_FLOAT_EQ(bar.fill_amount(), 0.2f);
    fill.fillAmountCurrent = 1;  // already full: straight to the minimum
    bar.set_fill_amount(1);
    fill.fillAmountMin = 0;
    fill.Auto();
    // Read without a frame in between, so the drop has to happen inside Auto itself.
    EXPECT_FLOAT_EQ(bar.fill_amount(), 0);
}

TEST_F(Helpers, RotatorTurnsWhileRunningAndStandsUprightWhenStopped) {
    Object& wheel = Object::create("Wheel");
    auto& turn = wheel.add<Rotates>();
    // 90 degrees a second for 1 s gives 90; half a second the other way takes off 45 and leaves
    // 45. The tolerance of 3 allows for frame steps.
    turn.SetSpeed(90);
    turn.RunRotate();
    run(1);
    EXPECT_NEAR(wheel.local_rotation(), 90, 3);
    turn.ChangeDirection();
    run(0.5f);
    EXPECT_NEAR(wheel.local_rotation(), 45, 3);
    turn.StopRotate();
    run(0.1f);
    EXPECT_EQ(wheel.local_rotation(), 0);
}

TEST_F(Helpers, ListGrowsByARowForEachBeyondThoseThatFit) {
    Object& list = Object::create("List", &canvas);
    GridView grid;
    // Starts at a height of 900, so the check for 600 shows that the reset brings it to the normal
    // size.
    grid.content = list.add<RectTransform>(RectSpec{.size = {500, 900}});
    grid.sizeDeltaNormal = {500, 600};
    grid.heightAdd = 120;
    grid.numberFriendShowInit = 5;
    grid.ResetSizeDelta();
    grid.SetSizeDelta(4);
    EXPECT_EQ(grid.content->size_delta(), glm::vec2(500, 600));
    // 8 entries with room for 5 leave 3 over: 600 + 3 * 120 = 960. With 4 the list stays at 600
    // and does not shrink.
    grid.SetSizeDelta(8);
    EXPECT_EQ(grid.content->size_delta(), glm::vec2(500, 960));
}

TEST_F(Helpers, LightWaitsItsDelayThenBlinksOnAndOffAndStartsOverWhenShown) {
    Sprites::add({.name = "test/on", .size = {40, 40}});
    Sprites::add({.name = "test/off", .size = {20, 20}});
    Image& bulb = image("Bulb");
    bulb.object().set_active(false);
    auto& light = bulb.object().add<LightAutoOnOff>();
    light.sprOn = Sprites::get("test/on");
    light.sprOff = Sprites::get("test/off");
    light.TimeDelay = 0.5f;
    light.TimeOn = 0.3f;
    light.TimeOff = 0.2f;
    bulb.object().set_active(true);
    // The lit sprite and its size are there at once, before the delay has run.
    EXPECT_EQ(bulb.rect_transform().size_delta(), glm::vec2(40, 40));
    // On until 0.5 + 0.3 = 0.8 s, then off until 1.0 s. The readings at 0.75, 0.85 and 1.05 s fall
    // in the on, off and next on stretches, and the image takes the size of its sprite.
    run(0.75f);
    EXPECT_TRUE(light.IsOn);  // the delay, then most of the time on
    run(0.1f);
    EXPECT_FALSE(light.IsOn);
    EXPECT_EQ(bulb.rect_transform().size_delta(), glm::vec2(20, 20));
    run(0.2f);
    EXPECT_TRUE(light.IsOn);
    // This fixture does not clear the global sprite table, so the test that filled it does.
    Sprites::clear();
}

}  // namespace
}  // namespace gb
