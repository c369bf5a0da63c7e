// The level won screen and its watch-video gift box: the stars and the count, the gift, the buttons that wait for
// the gift box, and the ways on to the map or back into the level.

#include "map/level_screens/form_popup_win.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "level/animation_win.h"
#include "level/mainscript.h"
#include "level/score_text.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/star.h"
#include "map/level_screens/ui_normal_win.h"
#include "map/level_screens/ui_watch_video_gift_box.h"
#include "map/level_screens/views/popup_play_view.h"
#include "map/level_screens/views/win_screen_view.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens_fixture.h"

namespace gb {
namespace {

struct WinScreen : ScreensFixture {
    Object& level = Object::create("Level");
    GamePlay& play = level.add<GamePlay>();
    mainscript& controller = level.add<mainscript>();
    FormPopupWin& win = add_win_screen(canvas);

    WinScreen() {
        GamePlay::Instance = play;
        mainscript::Instance = controller;
        play.formWin = win;
        play.uiWatchVideoGiftBox = win.uiGiftBoxWatchVideo;
        controller.stars = 2;
        controller.score = 12345;
    }
    bool lit(size_t star) const { return win.UINormalWin->lstStar[star]->objStarOn->active_self(); }
};

TEST_F(WinScreen, CountsTheScoreAndLightsTheStarsItWon) {
    win.Open();
    frames(30);
    EXPECT_FALSE(lit(0));
    seconds_pass(0.6f);  // the panel's show, then 0.4 s
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    seconds_pass(0.6f);
    EXPECT_TRUE(lit(1));
    seconds_pass(3);
    EXPECT_FALSE(lit(2));
    EXPECT_EQ(win.UINormalWin->txtScore->text(), "12,345");
}

// Each time the screen opens Jack starts his jump from his setup pose, and only at its end do the two bunches of
// bubbles slide out to their places, the second after the first.
TEST_F(WinScreen, JackJumpsInEachTimeAndTheSidePiecesSlideOutAtTheEndOfHisJump) {
    AnimationWin* found = canvas.get_in_children<AnimationWin>(true);
    ASSERT_NE(found, nullptr);
    AnimationWin& jack = *found;
    const Skeleton& skeleton = jack.object().get<SkeletonGraphic>()->skeleton();
    const auto at = [](const Ref<RectTransform>& rect, glm::vec2 place) {
        return glm::distance(rect->anchored_position(), place) < 0.01f;
    };
    for (int opening = 0; opening < 2; ++opening) {
        win.Open();
        seconds_pass(0.6f);  // the panel's show, then the start of the jump
        EXPECT_EQ(skeleton.current_animation(), jack.Opening) << opening;
        EXPECT_FALSE(jack.Left->active_self()) << opening;
        EXPECT_FALSE(jack.Right->active_self()) << opening;
        seconds_pass(1.5f);  // the jump has ended, the left piece is out and the right one on its way
        EXPECT_EQ(skeleton.current_animation(), jack.Like) << opening;
        EXPECT_TRUE(at(jack.recLeft, {-262, 87})) << opening;
        EXPECT_TRUE(jack.Right->active_self()) << opening;
        EXPECT_FALSE(at(jack.recRight, {249, 84})) << opening;
        seconds_pass(0.6f);
        EXPECT_TRUE(at(jack.recRight, {249, 84})) << opening;
        win.Close();
        frames(2);
    }
}

TEST_F(WinScreen, TheCountStepsAndTheScoreReads) {
    const struct {
        int64_t score;
        int64_t step;
        const char* shown;
    } cases[] = {{12345, 309, "12,345"}, {19, 1, "19"}, {0, 1, "00"}, {5, 1, "05"}, {1234567, 30864, "1,234,567"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UINormalWin::ScoreStep(c.score, 2), c.step) << c.score;
        EXPECT_EQ(format_score(c.score), c.shown);
    }
}

TEST_F(WinScreen, NextAndReplayWaitForTheGiftBoxToEnd) {
    win.Open();
    seconds_pass(3.2f);
    EXPECT_TRUE(win.uiGiftBoxWatchVideo->isOpened);
    EXPECT_FALSE(reachable("FormPopupWin/next"));
    EXPECT_FALSE(reachable("FormPopupWin/replay"));
    ASSERT_TRUE(tap_and_settle("FormPopupWin/nothanks"));  // before "No, thanks" shows, it declines all the same
    EXPECT_FALSE(win.uiGiftBoxWatchVideo->isOpened);
    seconds_pass(0.6f);
    EXPECT_TRUE(reachable("FormPopupWin/next"));
    EXPECT_TRUE(reachable("FormPopupWin/replay"));
}

TEST_F(WinScreen, NextLeavesForTheMapOnceHoweverOftenItIsPressed) {
    int maps = 0;
    Scenes::add("MapNew", [&maps](Scene&) { ++maps; });
    win.Open();
    seconds_pass(3.2f);
    win.uiGiftBoxWatchVideo->_CloseClick();
    seconds_pass(0.6f);
    ASSERT_TRUE(tap_and_settle("FormPopupWin/next"));
    win.Next();
    EXPECT_TRUE(VariableSystem::isWinningMatch);
    EXPECT_TRUE(win.isShowingAds);
    seconds_pass(3);
    EXPECT_EQ(maps, 1);
}

TEST_F(WinScreen, ReplayOffersTheLevelJustWon) {
    FormPopupPlay& popup = add_popup_play(canvas);
    play.formPopupPlay = popup;
    VariableSystem::levelCurrent = 10;
    win.Open();
    VariableSystem::levelCurrent = 11;  // the win sequence moves on while the screen is up
    win._ReplayClick();
    seconds_pass(3.2f);
    EXPECT_TRUE(popup.isOpened);
    EXPECT_EQ(VariableSystem::levelCurrent, 10);
    EXPECT_FALSE(win.isOpened);
}

TEST_F(WinScreen, ReplayAfterAnotherPopupOfTheChainStillOffersTheLevelWon) {
    VariableSystem::levelLimited = 1210;
    const struct { int opened, current, replay; } cases[] = {{11, 11, 10}, {1210, 1210, 1210}, {10, 11, 10}};
    for (const auto& c : cases) {
        VariableSystem::levelCurrent = c.current;
        EXPECT_EQ(FormPopupWin::ReplayLevel(c.opened), c.replay) << c.opened;
    }
}

struct GiftBox : WinScreen {
    UIWatchVideoGiftBox& box = *win.uiGiftBoxWatchVideo;
    int ended = 0;
    Object& listener = Object::create("Listener");
    GiftBox() {
        UIWatchVideoGiftBox::OffPopupGift.add(listener.add<Star>(), [this] { ++ended; });
        win.Open();
        seconds_pass(FormPopupWin::kGiftBoxDelay + 0.2f);  // the screen's own offer, of an empty list
    }
};

TEST_F(GiftBox, DrawsByWeightTheLastWhenNothingWeighs) {
    EXPECT_EQ(UIWatchVideoGiftBox::Choose({0, 0, 0}, 0.5f), 2);
    EXPECT_EQ(UIWatchVideoGiftBox::Choose({1, 1}, 0.25f), 0);
    EXPECT_EQ(UIWatchVideoGiftBox::Choose({1, 1}, 0.75f), 1);
    EXPECT_EQ(UIWatchVideoGiftBox::Choose({1, 3}, 1.0f), 1);
    EXPECT_EQ(UIWatchVideoGiftBox::Choose({}, 0.5f), -1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(UIWatchVideoGiftBox::DrawAmount({.number = 9, .isMinMax = true, .min = 4, .max = 4}), 4);
}

TEST_F(GiftBox, AGrantedGiftShowsAndEndsOnceWhenTappedAway) {
    box.Init({{.type = RewardType::UnLimitTimePlay, .probability = 1, .number = 30}});
    EXPECT_EQ(box.txtGifts->text(), "+30");
    box.WatchVideoSuccessful();
    EXPECT_EQ(box.txtNumberReward->text(), "+30 \"");
    seconds_pass(1);
    ASSERT_TRUE(tap_and_settle("FormPopupWin/continue"));
    EXPECT_FALSE(box.isOpened);
    seconds_pass(5);  // the automatic end was called off
    EXPECT_EQ(ended, 1);
}

// Left to end by itself, the granted card takes its "Continue" with it: a tap near the inner lower corner of Next,
// where that button stood, leaves for the map at once.
TEST_F(GiftBox, AGrantedGiftEndingByItselfLeavesNextAndReplayFree) {
    int maps = 0;
    Scenes::add("MapNew", [&maps](Scene&) { ++maps; });
    box.Init({{.type = RewardType::Gold, .probability = 1, .number = 50}});
    box.WatchVideoSuccessful();
    seconds_pass(UIWatchVideoGiftBox::kGrantedSeconds + 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(reachable("FormPopupWin/continue"));
    const ButtonInfo* next = nullptr;
    const auto buttons = Interface::buttons();
    for (const ButtonInfo& b : buttons)
        if (b.name == "FormPopupWin/next") next = &b;
    ASSERT_NE(next, nullptr);
    const glm::vec2 corner = next->centre + glm::vec2(-next->size.x / 2 + 12, next->size.y / 2 - 12);
    Input::feed_press(0, corner);
    frames(1);
    Input::feed_release(0, corner);
    seconds_pass(3);
    EXPECT_EQ(maps, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(GiftBox, GrantsCoinsForGoldAndBoostersByName) {
    box.Init({{.type = RewardType::Gold, .probability = 1, .number = 50}});
    box.WatchVideoSuccessful();
    EXPECT_EQ(VariableSystem::Coins(), 50);
    seconds_pass(4.5f);
    EXPECT_EQ(ended, 1);  // the granted gift ends by itself

    const int before = VariableSystem::LockDead;
    box.Init({{.type = RewardType::LockDead, .probability = 1, .number = 2}});
    box.WatchVideoSuccessful();
    EXPECT_EQ(VariableSystem::LockDead, before + 2);
    EXPECT_EQ(UIWatchVideoGiftBox::GiftPictureIndex(RewardType::LockDead), 5);
    EXPECT_EQ(UIWatchVideoGiftBox::GiftPictureIndex(RewardType::FiveBallsBoost), 0);
}

}  // namespace
}  // namespace gb
