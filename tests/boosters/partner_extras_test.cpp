// The partner's caged figure on the map and the board's lightning controller.

#include <gtest/gtest.h>

#include "boosters/legacy/control_bolt_lightning.h"
#include "boosters/partners/partner_animation_in_map.h"
#include "bubble/ball.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/spline_lightning.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas.h"

namespace gb {
namespace {

// Tests the caged map figure and the lightning controller on bare objects, without a level scene.
// The JSON is the smallest skeleton with the two loops the figure switches between, and the
// fixture registers the sprite for its one slot. Sprites is a shared registry, so the fixture's
// destructor empties it for the next test.
constexpr const char* kCaged = R"({
  "art": "test/caged", "origin": [0, 0], "bones": [{"name": "body", "at": [0, 0]}],
  "slots": [{"name": "body", "bone": "body"}], "skins": {"Normal": {}},
  "animations": {"caged": {"seconds": 1}, "free": {"seconds": 1}}
})";

struct PartnerExtras : EngineFixture {
    PartnerExtras() { Sprites::add({.name = "test/caged/body", .size = {50, 50}}); }
    ~PartnerExtras() override { Sprites::clear(); }
};

TEST_F(PartnerExtras, MapFigureFlipsBackAndPlaysItsCagedAndFreedLoops) {
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    Object& o = Object::create("Alfred", &canvas);
    auto& graphic = o.add<SkeletonGraphic>(SkeletonData::parse("caged", kCaged));
    auto& figure = o.add<PartnerAnimationInMap>();
    // A size other than 1 shows that a flip changes the sign and keeps the magnitude: x goes from
    // 0.8 to -0.8 and back.
    o.set_local_scale({0.8f, 0.8f});
    frame();
    figure.FlipX();
    EXPECT_EQ(o.local_scale(), glm::vec2(-0.8f, 0.8f));
    figure.FlipX();
    figure.FlipY();
    figure.FlipY();
    EXPECT_EQ(o.local_scale(), glm::vec2(0.8f, 0.8f));

    figure.SetOpen();  // no name set: nothing plays
    EXPECT_EQ(graphic.skeleton().current_animation(), "");
    // Close and Open hold animation names; SetClose and SetOpen play whatever name is stored at
    // that moment.
    figure.Close = "caged";
    figure.Open = "free";
    figure.SetClose();
    EXPECT_EQ(graphic.skeleton().current_animation(), "caged");
    figure.SetOpen();
    EXPECT_EQ(graphic.skeleton().current_animation(), "free");
}

TEST_F(PartnerExtras, LightningStrikesFromTheControllerToPickedBubblesUntilStopped) {
    Object& root = Object::create("Lightning");
    auto& control = root.add<ControlBoltLightning>();
    Object& glow = Object::create("Glow", &root);
    glow.set_active(false);
    std::vector<SplineLightning*> bolts;
    // The loop takes addresses because the controller's own five fields must be filled; copies
    // would leave them empty.
    for (auto* spline : {&control.splineScript1, &control.splineScript2, &control.splineScript3, &control.splineScript4,
                         &control.splineScript5}) {
        bolts.push_back(&Object::create("Bolt", &root).add<SplineLightning>());
        *spline = *bolts.back();
    }
    EXPECT_EQ(ControlBoltLightning::main.get(), &control);
    Object& bubble = Object::create("Bubble");
    bubble.set_position({1, 2});
    // One picked bubble is enough for all five bolts: each gets a seven-point path and runs by
    // itself.
    control.ControlLightningAll({bubble.add<ball>()});
    for (SplineLightning* bolt : bolts) {
        EXPECT_EQ(bolt->path_size(), 7u);
        EXPECT_EQ(bolt->mode(), LightningMode::Automatic);
    }
    EXPECT_TRUE(glow.active_self());

    control.DeActiveLightningAll();
    for (SplineLightning* bolt : bolts) EXPECT_EQ(bolt->mode(), LightningMode::Manual);
    // The bolts stop within the call, before time moves; 0.6 s then covers the glow's half-second
    // delay.
    run(0.6f);
    EXPECT_FALSE(glow.active_self()) << "the glow goes half a second after the bolts";
}

}  // namespace
}  // namespace gb
