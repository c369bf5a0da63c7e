// The island's camera: the zoom's limits, a glide that gives way to a newer one, and the view kept inside the
// island at the screen shapes the game supports.

#include "platform/render/camera.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "island/camera/your_island_camera.h"
#include "island/island_base.h"
#include "island/tutorial/ui_tut_your_insland_talk.h"
#include "island/views/island_world_view.h"
#include "island/your_island_manager.h"
#include "platform/app/headless_app.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycaster.h"
#include "ui/kit/kit.h"
#include "ui/screen/camera_bounds_2d.h"

namespace gb {
namespace {

// Drives the island camera through the engine's frame loop with fed touches and wheel turns, then
// measures where the lens ends up. camera() builds bounds, lens and control by hand and joins
// them, as no scene is loaded. The tap tests add a building that counts its callbacks. The shape
// tests repeat one scenario on three screens and shut the loop down after each pass, so that the
// next one starts with a scene of its own. Input is static and outlives a test, hence the reset on
// both sides.
struct IslandCamera : EngineFixture {
    HeadlessApp app;
    IslandCamera() { Input::reset(); }
    ~IslandCamera() override { Input::reset(); }
    YourIslandCamera& camera(float size = 8) {
        auto& area = Object::create("Bounds").add<CameraBounds2D>();
        area.scaleBound = kIslandWorldSize;
        Object& eye = Object::create("Main Camera");
        auto& lens = eye.add<Camera>();
        lens.size = size;
        auto& control = eye.add<YourIslandCamera>();
        control.cam = Ref<Camera>(lens);
        control.bounds = Ref<CameraBounds2D>(area);
        // The zoom target starts at the lens's own size, so no zoom is pending when a test begins.
        control.targetZoom = size;
        control.DoneZoomCam();
        return control;
    }
};

// A building that counts what the camera tells it.
struct TapTarget : IslandBase {
    int taps = 0, doubleTaps = 0;
    void _Click() override { ++taps; }
    void _DoubleClick() override { ++doubleTaps; }
    // The base class demands these three; with no saved level and no star table, the building has
    // nothing to do but count presses.
    int SavedLevel() const override { return 0; }
    void SaveLevel(int) override {}
    const std::vector<StarUpgrade>* StarTable() const override { return nullptr; }
};

// Members are initialised in the order they are declared, after the base has reset the input: the
// building stands on its plot before the camera is made.
struct IslandTaps : IslandCamera {
    static constexpr glm::vec2 kAt{3, 2};
    TapTarget& target = []() -> TapTarget& {
        Object& o = Object::create("Plot");
        o.set_position(kAt);
        o.add<BoxCollider>().set_size({2, 2});
        return o.add<TapTarget>();
    }();
    YourIslandCamera& c = camera(8.5f);
    // The screen point is worked out once, before the press, and used again for the release, so
    // the finger stays on one pixel and the press can't turn into a drag. The last frame lets the
    // camera see the release.
    void press(float heldFor) {
        const glm::vec2 at = c.cam->world_to_screen(kAt);
        Input::feed_press(0, at);
        run(heldFor);
        Input::feed_release(0, at);
        frame();
    }
    // Measured in the plane only; the camera's own z would otherwise add to the distance.
    float distance() const { return glm::length(glm::vec2(c.cam->object().position()) - kAt); }
};

TEST_F(IslandTaps, ATapIsToldAfterTheWindowAndGlidesToTheBuilding) {
    press(0.1f);
    EXPECT_EQ(target.taps, 0) << "a second press may still come";
    // By now some 0.4 s have passed since the press began, which is enough for the wait for a
    // second press to end.
    run(0.3f);
    EXPECT_EQ(target.taps, 1);
    run(2);
    EXPECT_LT(distance(), 0.05f);
    EXPECT_EQ(target.doubleTaps, 0);
}

TEST_F(IslandTaps, TwoQuickPressesAreADoubleTapThatZoomsAllTheWayIn) {
    press(0.05f);
    // The second press begins about 0.2 s after the first, within the window. press() asks for the
    // screen point anew, so it hits the building wherever the camera is by then.
    run(0.15f);
    press(0.05f);
    run(1.5f);
    EXPECT_EQ(target.doubleTaps, 1);
    EXPECT_EQ(target.taps, 0) << "the first press is no tap of its own";
    EXPECT_NEAR(c.cam->size, c.zoomMin, 1e-3f);
    EXPECT_LT(distance(), 0.05f);
}

TEST_F(IslandTaps, APressHeldPastTheWindowOrOffTheBuildingsIsNoTap) {
    press(0.5f);
    // The wait lets a tap that was merely late arrive before the counts are read; the same goes
    // for the wait after the second press.
    run(0.5f);
    const glm::vec2 empty = c.cam->world_to_screen({-3, -3});
    Input::feed_press(0, empty);
    frame();
    Input::feed_release(0, empty);
    run(0.5f);
    EXPECT_EQ(target.taps + target.doubleTaps, 0);
    EXPECT_EQ(c.clicked, 0);
}

// A button over the building takes the press: the camera neither counts a tap nor moves under the drag.
TEST_F(IslandTaps, InputOverTheInterfaceIsLeftToIt) {
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    canvas.add<Raycaster>();
    kit::button(canvas, {.role = "Test/cover", .text = "", .rect = {.size = {720, 1280}}});
    // A frame passes before the position is noted, so that anything the first frame does to the
    // camera isn't taken for a drag.
    frame();
    const glm::vec3 before = c.cam->object().position();
    const glm::vec2 at = c.cam->world_to_screen(kAt);
    Input::feed_press(0, at);
    frame();
    Input::feed_move(0, at + glm::vec2(-300, 300));
    frame();
    Input::feed_release(0, at + glm::vec2(-300, 300));
    run(0.6f);
    EXPECT_EQ(target.taps + target.doubleTaps, 0);
    EXPECT_EQ(c.clicked, 0);
    // Compared exactly: even a slight shift under the drag counts as a failure.
    EXPECT_EQ(c.cam->object().position(), before);
}

TEST_F(IslandCamera, TheZoomTargetStopsAtItsLimits) {
    auto& c = camera();
    // A positive amount zooms in: 0.1 takes 0.3 off the size, from 8 to 7.7. At that rate 10 would
    // take off 30, so the target has to stop at zoomMin. No frame runs here; only the target is
    // checked, not the lens.
    c.Zoom(0.1f);
    EXPECT_NEAR(c.targetZoom, 7.7f, 1e-4);
    c.Zoom(10);
    EXPECT_EQ(c.targetZoom, c.zoomMin);
    c.Zoom(-10);
    EXPECT_EQ(c.targetZoom, c.zoomMax);
}

TEST_F(IslandCamera, ANewGlideStopsTheOneUnderWay) {
    auto& c = camera();
    c.MoveTarget({-6, 6, 0});
    // Long enough to set the first glide going, too short to finish it. Were it still pulling
    // towards (-6, 6), the camera could not come to rest at (5, -4).
    run(0.1f);
    c.MoveTarget({5, -4, 0});
    run(3);
    const glm::vec3 at = c.cam->object().position();
    EXPECT_LE(glm::length(glm::vec2(at) - glm::vec2(5, -4)), 0.02f);
    EXPECT_FALSE(c.Gliding());
}

TEST_F(IslandCamera, TheViewStaysOnTheIslandAtEveryShape) {
    for (glm::vec2 screen : {glm::vec2(720, 960), glm::vec2(720, 1280), glm::vec2(720, 1680)}) {
        app.resize(glm::ivec2(screen));
        auto& c = camera(YourIslandCamera::kTutorialSize);
        c.Zoom(-10);  // out as far as it goes
        // Both points lie far outside, in opposite corners, so each side of the island limits the
        // view once.
        for (glm::vec3 far : {glm::vec3(-50, 50, 0), glm::vec3(50, -50, 0)}) {
            const glm::vec3 p = c.GetNewPosition(far);
            // The lens's size is half the view's height. On the 720 by 960 screen the aspect is
            // 0.75, so a size of 8 would show 6 units to either side of the centre.
            const float halfHeight = c.cam->size, halfWidth = c.cam->size * c.cam->aspect();
            EXPECT_LE(std::abs(p.x) + halfWidth, kIslandWorldSize.x / 2 + 1e-3f) << screen.y;
            EXPECT_LE(std::abs(p.y) + halfHeight, kIslandWorldSize.y / 2 + 1e-3f) << screen.y;
        }
        Loop::shut_down();
    }
}

// The guide's first glide, to the lighthouse, comes to rest with the whole view on the island: on a 3:4 screen the
// lighthouse lies near the edge that the guide's closer view can reach.
TEST_F(IslandCamera, TheGuidesGlideToTheLighthouseEndsOnTheIslandAtEveryShape) {
    for (glm::ivec2 screen : {glm::ivec2(720, 960), glm::ivec2(720, 1280), glm::ivec2(720, 1680)}) {
        app.resize(screen);
        auto& manager = Object::create("YourIslandManager").add<YourIslandManager>();
        auto& c = camera(8.5f);
        // The guide is given no camera of its own here; the manager holds the one it is to move.
        manager.cam = Ref<YourIslandCamera>(c);
        auto& guide = Object::create("Guide").add<UITutYourInslandTalk>();
        guide.lstStrTalk2 = {"build", "harvest", "done"};
        guide.indexTalk = 3;  // the opening lines are read
        guide._OnClickNext();
        // Stops here if the press did not bring the guide to its first step, since the checks
        // below would then measure an idle camera.
        ASSERT_EQ(guide.IndexTut(), 1);
        run(4);
        const Camera& lens = *c.cam;
        const glm::vec3 at = lens.object().position();
        EXPECT_FLOAT_EQ(lens.size, YourIslandCamera::kTutorialSize) << screen.y;
        EXPECT_LE(std::abs(at.x) + lens.size * lens.aspect(), kIslandWorldSize.x / 2 + 1e-3f) << screen.y;
        EXPECT_LE(std::abs(at.y) + lens.size, kIslandWorldSize.y / 2 + 1e-3f) << screen.y;
        // A camera that stayed in the middle would pass both checks above, so this one asks that
        // it really went to the right.
        EXPECT_GT(at.x, 1) << screen.y << ": towards the lighthouse";
        Loop::shut_down();
    }
}

// The player's own input, frame by frame: a long drag towards each corner, the wheel all the way out and in, and a
// pinch both ways. After every frame the whole view lies on the island.
TEST_F(IslandCamera, DragWheelAndPinchKeepTheViewOnTheIslandAtEveryShape) {
    for (glm::ivec2 screen : {glm::ivec2(720, 960), glm::ivec2(720, 1280), glm::ivec2(720, 1680)}) {
        app.resize(screen);
        auto& c = camera(8.5f);
        Camera& lens = *c.cam;
        const glm::vec2 middle = glm::vec2(screen) / 2.0f;
        int frames = 0;
        // An ASSERT returns from this lambda only, so the gesture goes on after a failure and the
        // frame number tells where it began.
        const auto step = [&] {
            frame();
            ++frames;
            const glm::vec3 at = lens.object().position();
            ASSERT_LE(std::abs(at.x) + lens.size * lens.aspect(), kIslandWorldSize.x / 2 + 1e-3f)
                << screen.y << " frame " << frames;
            ASSERT_LE(std::abs(at.y) + lens.size, kIslandWorldSize.y / 2 + 1e-3f) << screen.y << " frame " << frames;
        };
        // The finger covers the way in 30 even moves, about 167 pixels a frame for 5000, and runs
        // far past the screen's edge, so the island's limit ends the drag and not the finger's
        // reach.
        const auto drag = [&](glm::vec2 towards) {
            Input::feed_press(0, middle);
            step();
            for (int i = 1; i <= 30; ++i) {
                Input::feed_move(0, middle + towards * (static_cast<float>(i) / 30));
                step();
            }
            Input::feed_release(0, middle + towards);
            step();
            // The drag went as far as the island allows: the view touches its edge.
            const glm::vec3 at = lens.object().position();
            EXPECT_NEAR(std::abs(at.x) + lens.size * lens.aspect(), kIslandWorldSize.x / 2, 1e-3f) << screen.y;
        };
        for (glm::vec2 towards : {glm::vec2(5000, 5000), glm::vec2(-5000, -5000), glm::vec2(5000, -5000)})
            drag(towards);
        // One turn of the wheel a frame, so the bounds are checked at each size on the way and not
        // just at the last.
        for (int i = 0; i < 40; ++i) {
            Input::feed_wheel(-3);  // out
            step();
        }
        EXPECT_NEAR(lens.size, c.zoomMax, 0.05f) << screen.y;
        // The fourth corner is kept for the widest view, where the camera has the least room to
        // move.
        drag({-5000, 5000});
        for (int i = 0; i < 40; ++i) {
            Input::feed_wheel(3);  // in
            step();
        }
        EXPECT_NEAR(lens.size, c.zoomMin, 0.05f) << screen.y;
        // Fingers together zoom out, apart zoom in.
        const auto pinch = [&](float from, float to) {
            // Both fingers land before the frame runs, so the gesture starts as a pinch and not as
            // a drag by one finger. They keep the same distance from the middle: from 300 to 20
            // each moves 14 pixels a frame while their midpoint rests.
            Input::feed_press(0, middle - glm::vec2(from, 0));
            Input::feed_press(1, middle + glm::vec2(from, 0));
            step();
            for (int i = 1; i <= 20; ++i) {
                const float half = from + (to - from) * static_cast<float>(i) / 20;
                Input::feed_move(0, middle - glm::vec2(half, 0));
                Input::feed_move(1, middle + glm::vec2(half, 0));
                step();
            }
            Input::feed_release(1, middle + glm::vec2(to, 0));
            Input::feed_release(0, middle - glm::vec2(to, 0));
            step();
        };
        // The wheel has just brought the view to its closest, so there is room to zoom out.
        const float before = lens.size;
        pinch(300, 20);
        EXPECT_GT(lens.size, before) << screen.y;
        drag({5000, 5000});
        // Read after the drag, so that the frames in between have passed and the second pinch is
        // compared with the size it starts from.
        const float out = lens.size;
        pinch(20, 300);
        EXPECT_LT(lens.size, out) << screen.y;
        drag({-5000, -5000});
        Loop::shut_down();
    }
}

}  // namespace
}  // namespace gb
