// The social screens that the friends scenarios do not reach, by real taps: the recruit popup behind the no-coin
// popup, in a level (which leads back to the booster shop) and on the map, and the Sign in with Apple dialog,
// cancelled and then used.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

// Drives chains of popups by tapping buttons by name, then reads the outcome back from the
// driver's screen, board and saved values. The tap helper waits for a button before pressing it,
// and open looks for a form in a fresh screen listing. The taps of a chain depend on each other,
// since a button exists only once the popup before it has led there.
struct SocialScreensScenario : ScenarioTest {
    bool open(std::string_view form) {
        const auto forms = ok("screen")["forms"];
        return std::find(forms.begin(), forms.end(), std::string(form)) != forms.end();
    }
    // The assertion leaves this helper alone, so the calling test runs on after a button that did
    // not come.
    void tap(std::string_view name) {
        ASSERT_TRUE(wait_for(name, 4)) << name << " " << ok("screen")["forms"].dump();
        ok("wait 0.6");
        ok("tap " + std::string(name));
    }
};

TEST_F(SocialScreensScenario, TheLevelsRecruitPopupOpensBehindTheNoCoinPopupAndReturnsToTheBoosterShop) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set coin 40");
    ok("launch");
    ok("wait 8.2");
    ok("level 30");
    ok("until state Playing 20");
    ok("wait 1");
    tap("GamePlay/booster/RainBow");
    tap("BoostShop/buy");
    tap("FormPopupNoCoin/chests");
    ASSERT_TRUE(wait_for("UIShareLink/share", 3));
    ok("wait 1");
    // The texts are searched as one dumped string, so 0/5 is found in whichever label holds it.
    const auto texts = ok("screen")["texts"].dump();
    EXPECT_NE(texts.find("0/5"), std::string::npos) << "no recruits offline";
    tap("UIShareLink/close");
    ok("wait 1");
    EXPECT_FALSE(open("UIShareLink"));
    EXPECT_TRUE(open("BoostShop")) << "the shop that ran out of coins opens again";
    tap("BoostShop/close");
    ok("wait 2");
    EXPECT_EQ(ok("board")["state"], "Playing");
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(SocialScreensScenario, TheMapsRecruitPopupOpensFromTheNoCoinPopupOfTheLives) {
    ok("set coin 40");
    arrive_on_map(12);
    // One life leaves the popup something to refill; a fresh player has five.
    VariableSystem::Heart(1);
    tap("MapTop/lives");
    tap("FormPopupBuyLives/refill");
    tap("FormPopupNoCoin/chests");
    ASSERT_TRUE(wait_for("UIShareLink/share", 3));
    tap("UIShareLink/close");
    ok("wait 1");
    EXPECT_FALSE(open("UIShareLink"));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(SocialScreensScenario, TheAppleDialogCancelledKeepsNothingAndUsedKeepsTheUserId) {
    arrive_on_map(12);
    tap("UIMapBottom/leaderboard");
    tap("FormLeaderboard/apple");
    tap("LocalApple/cancel");
    ok("wait 0.5");
    // A key that was not written may read as null or as an empty text, and both count as nothing
    // kept.
    const auto kept = ok("get AppleUserId")["value"];
    EXPECT_TRUE(kept.is_null() || kept == "") << kept;
    tap("FormLeaderboard/apple");
    tap("LocalApple/signin");
    ok("wait 0.5");
    EXPECT_NE(ok("get AppleUserId")["value"], "");
    EXPECT_FALSE(can_tap("LocalApple/signin"));
    tap("FormLeaderboard/close");
    ok("wait 1");
    EXPECT_FALSE(open("FormLeaderboard"));
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
