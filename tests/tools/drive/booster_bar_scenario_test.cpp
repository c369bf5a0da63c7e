// The booster bar by real taps on level 30 (rainbow, Poseidon, telescope): an empty booster opens the shop, coins
// buy one, and the next tap puts it on the loaded bubble; the telescope is used once per level.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct BoosterBarScenario : ScenarioTest {
    // Returns the coins held in the level: the saved ones and the launch's first gift.
    int play_level_30(int savedCoins) {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set coin " + std::to_string(savedCoins));
        ok("launch");
        ok("wait 8.2");
        ok("level 30");
        ok("until state Playing 20");
        ok("wait 1");
        return ok("get coin")["value"];
    }
    std::string text_of(std::string_view button) {
        const auto screen = ok("screen");
        for (const auto& b : screen["buttons"])
            if (b["name"] == std::string(button)) return b["text"];
        return "(not shown)";
    }
};

TEST_F(BoosterBarScenario, AnEmptyRainbowOpensTheShopWhereCoinsBuyOneThatTheNextTapLoads) {
    const int coins = play_level_30(500);
    ok("tap GamePlay/booster/RainBow");
    ok("until form BoostShop 5");
    ok("wait 0.8");
    EXPECT_EQ(ok("board")["state"], "Pause");
    EXPECT_EQ(text_of("BoostShop/buy"), "100");
    ok("tap BoostShop/buy");
    ok("wait 2");  // the popup closes and play resumes a second later
    EXPECT_EQ(ok("get coin")["value"], coins - 100);
    EXPECT_EQ(ok("get RainBow")["value"], 1);
    EXPECT_EQ(ok("board")["state"], "Playing");

    ok("tap GamePlay/booster/RainBow");
    ok("wait 0.3");
    EXPECT_EQ(ok("board")["loaded"], "Rainbow");
    EXPECT_EQ(ok("get RainBow")["value"], 0);
    // A second tap takes the rainbow off again and hands it back.
    ok("tap GamePlay/booster/RainBow");
    ok("wait 0.3");
    EXPECT_NE(ok("board")["loaded"], "Rainbow");
    EXPECT_EQ(ok("get RainBow")["value"], 1);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(BoosterBarScenario, TooFewCoinsBuyNothingAndTheShopStaysOpen) {
    const int coins = play_level_30(40);
    ok("tap GamePlay/booster/RainBow");
    ok("until form BoostShop 5");
    ok("wait 0.8");
    ASSERT_EQ(text_of("BoostShop/buy"), "100");
    ASSERT_LT(coins, 100);
    ok("tap BoostShop/buy");
    ok("wait 0.5");
    EXPECT_EQ(ok("get coin")["value"], coins);
    const auto note = ok("screen")["texts"].dump();
    EXPECT_NE(note.find("Not enough coins!"), std::string::npos) << note;
    const auto stock = ok("get RainBow")["value"];
    EXPECT_TRUE(stock.is_null() || stock == 0) << stock;
    const auto forms = ok("screen")["forms"];
    EXPECT_NE(std::find(forms.begin(), forms.end(), "BoostShop"), forms.end());
    // The no-coin popup over it leads to the coin shop; closed, it leaves the booster shop as it was.
    EXPECT_NE(std::find(forms.begin(), forms.end(), "FormPopupNoCoin"), forms.end());
    ok("tap FormPopupNoCoin/close");
    ok("wait 1");
    ok("tap BoostShop/close");
    ok("wait 2");
    EXPECT_EQ(ok("board")["state"], "Playing");
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(BoosterBarScenario, TheTelescopeIsUsedOncePerLevel) {
    ok("set ShowMoreWay 2");
    play_level_30(0);
    ok("tap GamePlay/booster/ShowMoreWay");
    ok("wait 0.5");
    EXPECT_EQ(ok("get ShowMoreWay")["value"], 1);
    EXPECT_EQ(text_of("GamePlay/booster/ShowMoreWay"), "1");
    ok("tap GamePlay/booster/ShowMoreWay");
    ok("wait 0.5");
    EXPECT_EQ(ok("get ShowMoreWay")["value"], 1);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
