// The skeleton bases: what a repeated animation request does, the death event, and the self-hiding elements built
// on them.

#include <gtest/gtest.h>

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas.h"
#include "ui/display/legacy/self_hiding.h"
#include "ui/display/setup_animation.h"

namespace gb {
namespace {

// A one-bone skeleton with a looping idle and a death that ends with its event.
constexpr const char* kBlob = R"({
  "art": "test/blob", "origin": [0, 0], "bones": [{"name": "body", "at": [0, 0]}],
  "slots": [{"name": "body", "bone": "body"}], "skins": {"Normal": {}, "Dark": {}},
  "animations": {
    "idle": {"seconds": 1, "bones": {"body": {"rotate": [[0, 0], [1, 90, "linear"]]}}},
    "die": {"seconds": 0.5, "events": [[0.4, "gone"]]}
  }
})";

// Plays a tiny skeleton on world and interface objects and checks when requests restart it and
// when its events end it. The blob's idle lasts 1 s and its death 0.5 s with an event at 0.4 s, so
// the run times in the tests are chosen to fall on either side of these marks. The sprite table is
// global and is cleared after each test.
struct Bases : EngineFixture {
    std::shared_ptr<const SkeletonData> blob = SkeletonData::parse("blob", kBlob);
    Bases() { Sprites::add({.name = "test/blob/body", .size = {50, 50}}); }
    ~Bases() override { Sprites::clear(); }
};

// Counts the calls of the death hook, so that a test can tell one end from several.
struct Dying : SetupAnimation {
    int ends = 0;
    void EndDie() override { ++ends; }
};

TEST_F(Bases, WorldSkeletonKeepsPlayingARepeatedRequestAndEndsItsDeathOnTheEvent) {
    Object& o = Object::create("Blob");
    auto& skeleton = o.add<SkeletonAnimation>(blob);
    auto& setup = o.add<Dying>();
    setup.Die = "die";
    setup.EventDie = "gone";
    frame();
    setup.SetAnimation("idle", true);
    run(0.5f);
    // A restart would put the track back to 0. It reads above 0.4 after half a second, so the
    // repeated request was passed over.
    setup.SetAnimation("idle", true);
    EXPECT_GT(skeleton.skeleton().track_time(0), 0.4f);
    setup.SetDie();
    // 0.3 s is short of the event at 0.4 s, and 0.2 s more goes past it, so the death ends in
    // between and only once.
    run(0.3f);
    EXPECT_FALSE(setup.IsEndDie);
    run(0.2f);
    EXPECT_TRUE(setup.IsEndDie);
    EXPECT_EQ(setup.ends, 1);
}

TEST_F(Bases, WithoutASkeletonNothingHappensAndTheTimeScaleReadsMinusOne) {
    auto& setup = Object::create("Empty").add<SetupAnimation>();
    setup.SetAnimation("idle", true);
    setup.SetTimeScale(2);
    EXPECT_EQ(setup.GetTimeScale(), -1);
}

// The base is built first, so the blob's sprite is registered before the canvas is made.
struct OnCanvas : Bases {
    Object& canvas = make_canvas();
    static Object& make_canvas() {
        Object& o = Object::create("Canvas");
        o.add<Canvas>();
        return o;
    }
};

TEST_F(OnCanvas, InterfaceSkeletonRestartsOnlyWhenReset) {
    Object& o = Object::create("Blob", &canvas);
    auto& graphic = o.add<SkeletonGraphic>(blob);
    auto& setup = o.add<SetupAnimationCanvas>();
    setup.SetSkin("Dark");
    setup.SetAnimation("idle", true);
    run(0.5f);
    setup.SetAnimation("idle", true);
    EXPECT_GT(graphic.skeleton().track_time(0), 0.4f);
    // The same request through the reset starts again from 0, and the skin picked earlier survives
    // it.
    setup.DoResetAnimation("idle", true);
    EXPECT_EQ(graphic.skeleton().track_time(0), 0);
    EXPECT_EQ(graphic.skeleton().skin(), "Dark");
}

TEST_F(OnCanvas, AnimatedElementHidesAtItsEventAndPlaysAgainWhenShown) {
    Object& o = Object::create("Burst", &canvas);
    // Hidden while it is put together, so that anim and eventOff are set before the first showing.
    o.set_active(false);
    o.add<SkeletonGraphic>(blob);
    auto& burst = o.add<AutoOffSceneObjectAnimation>();
    burst.anim = "die";
    burst.eventOff = "gone";
    // The second round repeats the same times, which works only if showing the object again plays
    // the animation from its start.
    for (int showing = 0; showing < 2; ++showing) {
        o.set_active(true);
        run(0.3f);
        EXPECT_TRUE(o.active_self()) << showing;
        run(0.2f);
        EXPECT_FALSE(o.active_self()) << showing;
    }
}

TEST_F(Bases, SelfHidingObjectCountsFromItsLatestShowing) {
    Object& o = Object::create("Notice");
    o.add<AutoOffSceneObject>();
    run(1.5f);
    o.set_active(false);
    o.set_active(true);
    // 1.5 + 1.9 = 3.4 s have passed since it was made, but only 1.9 s since it was last shown, so
    // it is still there. At 2.1 s it is gone.
    run(1.9f);
    EXPECT_TRUE(o.active_self());
    run(0.2f);
    EXPECT_FALSE(o.active_self());
}

}  // namespace
}  // namespace gb
