// The map's bottom bar: the menu button fans the feature buttons out and in, showing the bar fans them out a second
// later, and the heart fly-in pops up at the middle and lands on the lives counter.

#include <gmock/gmock.h>

#include "../../ui/forms/form_fixture.h"
#include "map/bottom_bar/ui_buy_live_done.h"
#include "map/bottom_bar/ui_map_bottom.h"
#include "map/bottom_bar/views/bottom_bar_view.h"
#include "platform/anim/tween.h"
#include "platform/ui/text.h"
#include "shop/form_popup_buy_lives.h"
#include "shop/form_popup_no_coin.h"
#include "shop/views/shop_popups_views.h"

namespace gb {
namespace {

// Puts a two-entry bottom bar on the fixture's canvas and drives it as a player would, by showing
// it, letting time pass and tapping buttons by name. The tests read IsOpen for a finished fan-out,
// and reachable() or tap() for whether a button can be pressed. Only the missions entry has a
// click handler, which counts into missions, so a tap can be traced to its effect.
struct BottomBar : FormFixture {
    int missions = 0;
    UIMapBottom& bar = add_bottom_bar(
        canvas, {.entries = {{.role = "missions", .icon = "bottom_bar/missions", .on_click = [this] { ++missions; }},
                             {.role = "shop", .icon = "bottom_bar/shop"}}});

    // Looks the role up by name in the list that Interface reports, so a button missing from that
    // list counts as out of reach.
    static bool reachable(const std::string& role) {
        for (const ButtonInfo& b : Interface::buttons())
            if (b.name == role) return true;
        return false;
    }
    // As the map controller shows and hides it.
    void show(bool shown) {
        bar.object().set_active(shown);
        frames(1);
    }
};

TEST_F(BottomBar, ShowingTheBarFansTheButtonsOutASecondLater) {
    show(true);
    // The samples lie on both sides of the fan-out: not open after 0.9 s, open after 0.9 + 0.8 =
    // 1.7 s.
    seconds_pass(0.9f);
    EXPECT_FALSE(bar.IsOpen);
    EXPECT_FALSE(reachable("UIMapBottom/missions"));
    seconds_pass(0.8f);
    EXPECT_TRUE(bar.IsOpen);
    ASSERT_TRUE(tap("UIMapBottom/missions"));
    EXPECT_EQ(missions, 1);
}

TEST_F(BottomBar, TheMenuButtonFansTheButtonsInAndOut) {
    show(true);
    seconds_pass(2);
    ASSERT_TRUE(tap("UIMapBottom/menu"));
    seconds_pass(1);
    EXPECT_FALSE(bar.IsOpen);
    EXPECT_FALSE(reachable("UIMapBottom/shop"));
    ASSERT_TRUE(tap("UIMapBottom/menu"));
    seconds_pass(1);
    EXPECT_TRUE(bar.IsOpen);
    EXPECT_TRUE(reachable("UIMapBottom/shop"));
}

TEST_F(BottomBar, HiddenWhileOutItFansOutAgainWhenShownAfterMenuClosedIt) {
    show(true);
    seconds_pass(2);
    ASSERT_TRUE(tap("UIMapBottom/menu"));  // in
    seconds_pass(1);
    show(false);
    EXPECT_FALSE(bar.isOpened);
    show(true);
    // The two flags differ here: isOpened is already true one frame after showing, while IsOpen
    // stays false at 0.5 s and is true by 1.7 s.
    EXPECT_TRUE(bar.isOpened);
    seconds_pass(0.5f);
    EXPECT_FALSE(bar.IsOpen);
    seconds_pass(1.2f);
    EXPECT_TRUE(bar.IsOpen);
    EXPECT_TRUE(reachable("UIMapBottom/missions"));
}

// The heart and its number are children of the effect, and the counter is not, so the effect can
// switch itself off at the end without hiding the counter.
struct HeartFlyIn : FormFixture {
    Object& effect = Object::create("AddHeartDone", &canvas);
    Object& heart = Object::create("Heart", &effect);
    Object& counter = Object::create("Lives", &canvas);
    UIBuyLiveDone& fly = effect.add<UIBuyLiveDone>();
    Text& number = Object::create("Number", &heart).add<Text>();

    HeartFlyIn() {
        fly.objHeart = heart;
        fly.transTarget = counter;
        fly.txtNumber = number;
        // Away from the origin on both axes, so a heart that never left its start can't pass for
        // one that landed.
        counter.set_position(glm::vec3(-2.5f, 5.5f, 0));
    }
};

TEST_F(HeartFlyIn, StartsAtTheOriginFromNothingWhereverItLastEndedAndLandsOnTheCounter) {
    // The second round begins with the effect switched off by the first, so Init has to switch it
    // on again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A place and size that are neither the start nor the landing, so the checks after Init
        // fail unless it resets both.
        heart.set_position(glm::vec3(3, -4, 0));
        heart.set_local_scale(0.7f);
        fly.Init(1);
        EXPECT_TRUE(effect.active_self());
        EXPECT_EQ(number.text(), "+1");
        EXPECT_FLOAT_EQ(heart.local_scale().x, 0);
        EXPECT_NEAR(glm::length(glm::vec2(heart.position())), 0, 1e-4f);
        seconds_pass(0.45f);
        EXPECT_GT(heart.local_scale().x, 0.9f);  // it pops up where it is before it flies
        EXPECT_NEAR(glm::length(glm::vec2(heart.position())), 0, 1e-4f);
        // By 0.45 + 1.2 = 1.65 s the flight is over: the heart rests on the counter at half size
        // and the effect is off.
        seconds_pass(1.2f);
        EXPECT_NEAR(heart.position().x, -2.5f, 1e-3f);
        EXPECT_NEAR(heart.position().y, 5.5f, 1e-3f);
        EXPECT_NEAR(heart.local_scale().x, 0.5f, 1e-3f);
        EXPECT_FALSE(effect.active_self());
    }
}

// The heart that the lives popup's video sends flies in with the life it gives written on it.
struct LivesPopup : FormFixture {};

TEST_F(LivesPopup, ItsHeartFliesInWithTheLifeItGives) {
    FormPopupNoCoin& noCoin = Object::create("NoCoin").add<FormPopupNoCoin>();
    FormPopupBuyLives& lives = buy_lives_view(canvas, buy_lives_done_view(canvas), noCoin);
    // Stops the test when the popup has no effect wired to it, since the next line dereferences
    // it.
    ASSERT_TRUE(lives.objAddHeartDone);
    UIBuyLiveDone& fly = *lives.objAddHeartDone;
    fly.Init(1);
    // Still within the pop-up, before the effect switches itself off, so the number can be active
    // in the hierarchy.
    seconds_pass(0.45f);
    ASSERT_TRUE(fly.txtNumber);
    EXPECT_EQ(fly.txtNumber->text(), "+1");
    EXPECT_TRUE(fly.txtNumber->object().active_in_hierarchy());
    EXPECT_EQ(fly.txtNumber->object().parent(), fly.objHeart.get()) << "it moves and shrinks with the heart";
}

}  // namespace
}  // namespace gb
