// The bot plays on every screen shape: on a tall screen the buttons beside the cannon keep to the screen's edges and
// may lie where the bot would let go, and a release there must not open a shop or pause instead of shooting.

#include <string>

#include <gtest/gtest.h>

#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct TallScreen : ScenarioTest, ::testing::WithParamInterface<int> {
    TallScreen() : ScenarioTest({.size = {720, 1680}}) {}
};

TEST_P(TallScreen, TheBotWinsWithoutTouchingAButton) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set RateGame 1");
    ok("launch");
    ok("wait 8.5");
    ok("level " + std::to_string(GetParam()));
    ok("until state Playing 20");
    const auto played = ok("autoplay");
    EXPECT_EQ(played["result"], "won") << played.dump() << ok("screen").dump().substr(0, 300);
    EXPECT_TRUE(driver.all_ok());
}

// Levels whose best first shots the bot would release over a partner item's or a booster's button.
INSTANTIATE_TEST_SUITE_P(Levels, TallScreen, ::testing::Values(25, 35));

// Handed back at the win, the game goes on by itself through the screens that come before the win screen: on a
// partner's level first won, his thanks.
TEST_F(ScenarioTest, AtWinTheBotHandsBackBeforeTheWinsOwnScreens) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set RateGame 1");
    ok("set levelMax 7");
    ok("launch");
    ok("wait 8.5");
    ok("level 7");
    ok("until state Playing 20");
    EXPECT_EQ(ok("autoplay at-win")["result"], "won");
    EXPECT_EQ(ok("screen")["forms"].dump().find("FormPopupWin"), std::string::npos);
    EXPECT_TRUE(ok("until form FormShowPartner 15")["ok"]);
    EXPECT_TRUE(ok("until form FormPopupWin 15")["ok"]);
    EXPECT_FALSE(driver.execute("autoplay casual 3 4")["ok"]) << "a word too many";
}

}  // namespace
}  // namespace gb::drive
