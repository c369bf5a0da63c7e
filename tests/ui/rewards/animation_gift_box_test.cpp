// The gift box plays the names its screens give it from the built skeleton: the waiting loop, then one opening.

#include "ui/rewards/animation_gift_box.h"

#include <gmock/gmock.h>

#include "../forms/form_fixture.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_graphic.h"

namespace gb {
namespace {

struct GiftBoxAnimation : FormFixture {
    Object& spot = Object::create("GiftBox", &canvas);
    SkeletonGraphic& graphic = spot.add<SkeletonGraphic>("gift_box");
    AnimationGiftBox& box = spot.add<AnimationGiftBox>();
};

TEST_F(GiftBoxAnimation, WaitsInALoopThenOpensOnceAndStaysOpen) {
    ASSERT_TRUE(graphic.valid());
    box.SetIdle();  // no name yet: nothing plays
    box.SetOpened();
    EXPECT_EQ(graphic.skeleton().current_animation(), "");
    box.animIdle = "idle";
    box.animOpened = "opened";
    box.SetIdle();
    seconds_pass(4);
    EXPECT_EQ(graphic.skeleton().current_animation(), "idle");
    EXPECT_FALSE(graphic.skeleton().is_complete());
    box.SetOpened();
    seconds_pass(2);
    EXPECT_EQ(graphic.skeleton().current_animation(), "opened");
    EXPECT_TRUE(graphic.skeleton().is_complete());
}

}  // namespace
}  // namespace gb
