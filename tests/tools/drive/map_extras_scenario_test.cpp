// The map's world overview and costumes, and the prompts after a won level, each reached, used and left by taps:
// the overview scrolls the map to a reached world and ignores a locked one; the costumes preview a skin the player
// lacks without wearing it; the rating thanks and leads on to the win screen; the promoted game gives its Dragon; the
// tutorial gift pays its boosters and hands over by itself.

#include <string>

#include <gtest/gtest.h>

#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct MapExtrasScenario : ScenarioTest {
    MapExtrasScenario() : ScenarioTest({.content = shipped_levels_with_moves("map-extras", {24}, 30)}) {}

    bool form_open(const std::string& name) {
        const auto screen = ok("screen");
        for (const auto& form : screen["forms"])
            if (form == name) return true;
        return false;
    }
    int saved(const std::string& key) {
        const auto value = ok("get " + key)["value"];
        return value.is_number() ? value.get<int>() : 0;
    }
    // A later player starts the level and lets the bot win it.
    void win_level(int level) {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("level " + std::to_string(level));
        ok("until state Playing 20");
        ASSERT_EQ(ok("autoplay")["result"], "won");
    }
};

TEST_F(MapExtrasScenario, TheOverviewScrollsTheMapToAReachedWorldOnly) {
    arrive_on_map(35);
    ok("move 360 640");
    for (int turn = 0; turn < 3; ++turn) ok("wheel 5");
    ok("wait 1");
    ASSERT_FALSE(can_tap("Map/level/35"));
    ok("tap Map/overview");
    ASSERT_TRUE(wait_for("FormMiniMap/world/4", 3));
    ok("tap FormMiniMap/world/5");  // not reached yet
    ok("wait 2.5");
    ASSERT_TRUE(form_open("FormMiniMap"));
    ok("tap FormMiniMap/world/4");
    ok("wait 2.5");
    EXPECT_FALSE(form_open("FormMiniMap"));
    EXPECT_TRUE(can_tap("Map/level/35"));

    ok("tap Map/overview");
    ASSERT_TRUE(wait_for("FormMiniMap/close", 3));
    ok("tap FormMiniMap/close");
    ok("wait 2.5");
    EXPECT_FALSE(form_open("FormMiniMap"));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(MapExtrasScenario, TheCostumesPreviewALockedSkinWithoutWearingIt) {
    arrive_on_map(12);
    ok("tap Map/costumes");
    ASSERT_TRUE(wait_for("UICostumes/skin/noel", 2));
    ok("tap UICostumes/skin/noel");
    EXPECT_FALSE(can_tap("UICostumes/go"));
    EXPECT_EQ(saved("HeroSkin"), 0);
    ok("tap UICostumes/skin/normal");
    EXPECT_EQ(saved("HeroSkin"), 0);
    ok("tap UICostumes/close");
    ok("wait 1");
    EXPECT_FALSE(form_open("UICostumes"));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(MapExtrasScenario, AFiveStarRatingThanksAndLeadsToTheWinScreen) {
    ok("set RateGame 0");
    win_level(5);
    ok("until form FormRate 40");
    ok("tap FormRate/star5");
    ok("wait 0.5");
    EXPECT_EQ(saved("RateGame"), 1);
    EXPECT_FALSE(can_tap("FormRate/close"));
    ok("tap FormRate/ok");
    ok("until form FormPopupWin 10");
    ok("wait 1");
    EXPECT_FALSE(form_open("FormRate"));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(MapExtrasScenario, ThePromotedGameGivesADragonAndLeadsToTheWinScreen) {
    ok("set RateGame 1");
    win_level(24);
    ok("until form UIPush 40");
    const int dragons = saved("Dragon");
    ok("tap UIPush/download");
    ok("until form FormPopupWin 10");
    EXPECT_EQ(saved("Dragon"), dragons + 1);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(MapExtrasScenario, TheTutorialGiftPaysItsBoostersAndHandsOverByItself) {
    ok("set RateGame 1");
    const int rainbows = saved("RainBow");
    win_level(12);  // the gift shows while the won level winds down
    ok("until form FormPopupWin 20");
    EXPECT_EQ(saved("GiftedTutorialLevel_12"), 1);
    EXPECT_EQ(saved("RainBow"), rainbows + 2);
    ok("wait 4");
    EXPECT_FALSE(form_open("FormGiftTutorial"));
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
