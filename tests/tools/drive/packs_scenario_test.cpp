// The pack offers and the booster panels played by taps: the day's timed pack, the all-packs screen, the spend pack
// and the one-booster shop are bought through the test store's dialog, and a cancelled purchase changes nothing.

#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "scenario.h"

namespace gb::drive {
namespace {

// The driver's clock starts on 2025-03-10, day 69 of the year.
constexpr int kToday = 69;

struct PacksScenario : ScenarioTest {
    PacksScenario() : ScenarioTest(Options{.now = "2025-03-10T12:00:00"}) {}

    // A player past level 23 who has seen today's calendar and every world, on the map.
    // `onMenu` is set after the menu's new-day reset.
    void to_map(const std::string& onMenu = "") {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set keyPrevDay " + std::to_string(kToday));
        for (int world = 2; world <= 4; ++world) ok("set KeyShowFirstWorld" + std::to_string(world) + " \"True\"");
        ok("set levelMax 30");
        ok("set coin 1000");
        ok("launch");
        ok("wait 8.2");  // the launch cover
        if (!onMenu.empty()) ok("set " + onMenu);
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
    }
    // Waits for a button of a popup that is opening, and for its motion to settle.
    bool shown(std::string_view button, float seconds) {
        if (!wait_for(button, seconds)) return false;
        ok("wait 0.8");
        return true;
    }
    // Taps a button that is there to tap, and lets what the tap opens or closes settle.
    bool tapped(std::string_view button) {
        if (!can_tap(button)) return false;
        ok("tap " + std::string(button));
        ok("wait 1");
        return true;
    }
    int coins() { return ok("get coin")["value"].get<int>(); }
    int stock(const char* booster) {
        const auto value = ok(std::string("get ") + booster)["value"];
        return value.is_null() ? 0 : value.get<int>();
    }
    bool open(const char* form) {
        const auto screen = ok("screen");  // the loop must not outlive the reply
        for (const auto& name : screen["forms"])
            if (name == form) return true;
        return false;
    }
    // The store's dialog answered by a tap, then the reward popup collected when it comes.
    void pay(bool buy) {
        ASSERT_TRUE(shown("TestStore/buy", 2));
        ok(buy ? "tap TestStore/buy" : "tap TestStore/cancel");
        ok("wait 0.5");
    }
    // A cancel or failure shows the shared reward popup's failure face; its OK leaves the offer as it was.
    void decline() {
        pay(false);
        ASSERT_TRUE(shown("Result_Pop/ok", 2)) << "the failure face";
        ok("tap Result_Pop/ok");
        ok("wait 0.8");
    }
    void collect() {
        ASSERT_TRUE(shown("Result_Pop/get", 4));
        ok("tap Result_Pop/get");
        ok("wait 1.5");
    }
};

TEST_F(PacksScenario, TheDaysTimedPackOpensByItselfAndIsBoughtOnceByTaps) {
    to_map();
    ASSERT_TRUE(shown("UIPack/buy", 6));
    const std::string pack = std::to_string(ok("get PackCurrent")["value"].get<int>());
    ok("shot " + std::string(::testing::TempDir()) + "pack.png");
    const int before = coins();

    // Cancelled: nothing changes and the popup still sells.
    ok("tap UIPack/buy");
    decline();
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(can_tap("UIPack/buy"));

    ok("tap UIPack/buy");
    pay(true);
    collect();
    const int gained = coins() - before;
    EXPECT_TRUE(gained == 550 || gained == 3200 || gained == 5000) << gained;
    const int each = gained == 550 ? 1 : gained == 3200 ? 4 : 9;
    for (const char* booster : {"Dragon", "RainBow", "ShowMoreWay", "ThreeBallShow"})
        EXPECT_EQ(stock(booster), each) << booster;
    EXPECT_FALSE(open("UIPack"));
    EXPECT_FALSE(can_tap("UILeftMap/pack")) << "a bought pack's button goes";
    const char* flags[] = {"", "IslandPack", "SeaPack", "OceanPack"};
    EXPECT_GT(ok(std::string("get ") + flags[std::stoi(pack)])["value"].get<int>(), 0);
    EXPECT_EQ(ok("get DayOfYearPack")["value"], kToday);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(PacksScenario, APackBoughtOverThePreLevelPopupShowsInItsBoosterSlots) {
    ok("set DayOfYearPack " + std::to_string(kToday - 1));  // the pack comes up by itself on this arrival
    to_map();
    // The player opens the level before the arrival's pack popup comes up over the pre-level popup.
    ok("wait 0.3");
    ok("tap Map/level/30");
    ASSERT_TRUE(shown("UIPack/buy", 3));
    ASSERT_TRUE(open("FormPopupPlay"));
    EXPECT_EQ(stock("ShowMoreWay"), 0);
    ok("tap UIPack/buy");
    pay(true);
    collect();
    ASSERT_GT(stock("ShowMoreWay"), 0);

    // The telescope slot now holds the bought ones: a tap selects one rather than selling one for coins.
    ASSERT_TRUE(tapped("FormPopupPlay/booster/1"));
    EXPECT_FALSE(open("UIBoosterShop"));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(PacksScenario, TheButtonReopensTheOfferAndTheAllPacksScreenSellsTheGiftPacks) {
    to_map();
    ASSERT_TRUE(shown("UIPack/close", 6));
    ok("tap UIPack/close");
    ok("wait 1");
    ASSERT_TRUE(shown("UILeftMap/pack", 2));
    ok("tap UILeftMap/pack");
    ASSERT_TRUE(shown("UIPack/close", 2));
    ok("tap UIPack/close");
    ok("wait 1");

    ok("tap UILeftMap/allpacks");
    ASSERT_TRUE(shown("FormAllPack/buy/13", 2));
    const int before = coins();
    ok("tap FormAllPack/buy/13");
    decline();
    EXPECT_EQ(coins(), before);
    ok("tap FormAllPack/buy/13");
    pay(true);
    collect();
    EXPECT_EQ(coins(), before + 1500);
    EXPECT_EQ(stock("Dragon"), 2);
    ASSERT_TRUE(tapped("FormAllPack/close"));
    EXPECT_FALSE(open("FormAllPack"));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(PacksScenario, TheSpendPackOfTheBoosterInUseIsShownOnceADayAndBought) {
    to_map("keyOpenPackSpendUser 2");  // the telescope kept in use
    ASSERT_TRUE(shown("FormPackSpecial/buy", 6));
    const int before = coins();
    ok("tap FormPackSpecial/buy");
    decline();
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(stock("ShowMoreWay"), 0);
    ASSERT_TRUE(can_tap("FormPackSpecial/buy")) << "a cancel leaves the offer usable";
    ok("tap FormPackSpecial/buy");
    pay(true);
    collect();
    EXPECT_EQ(coins(), before + 3500);
    EXPECT_EQ(stock("ShowMoreWay"), 15);
    EXPECT_EQ(ok("get keyBoughtPackSpend_1")["value"], 1);
    EXPECT_EQ(ok("get keyOpenPackSpendUser")["value"], 0);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(PacksScenario, TheBoosterShopSellsOnePieceForItsPriceAndTheInformationListsTheBoosters) {
    ok("set DayOfYearPack " + std::to_string(kToday));  // today's pack has been and gone
    to_map();
    // Without an offer the arrival ends in the pre-level popup.
    ASSERT_TRUE(shown("FormPopupPlay/info", 6));
    ok("tap FormPopupPlay/info");
    ASSERT_TRUE(shown("UIBoosterInformation/close", 2));
    ok("tap UIBoosterInformation/close");
    ok("wait 1");

    ok("tap FormPopupPlay/booster/1");  // the telescope, of which the player has none
    ASSERT_TRUE(shown("UIBoosterShop/buy", 2));
    const int before = coins();
    ok("tap UIBoosterShop/buy");
    ok("wait 1");
    EXPECT_EQ(coins(), before - 60);
    EXPECT_EQ(stock("ShowMoreWay"), 1);
    EXPECT_FALSE(open("UIBoosterShop"));
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
