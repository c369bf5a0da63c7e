// The VIP offer bought on the island by taps through the test store's dialog: a failure or a cancel changes nothing
// and leaves the offer usable; the purchase grants the welcome coins, Dragon and the tier once, with the map unloaded.

#include <string>

#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "platform/prefs/prefs.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct IslandVip : ScenarioTest {
    void to_island() {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set RateGame 1");
        ok("set KeyShowFirstWorld5 \"true\"");
        ok("set levelMax 45");
        ok("set totalStarInGame 3000");
        for (const char* key : {"YourIslandFirstOpen", "YourIslandAddressableFirstLoaded", "TutorialInslandTalk",
                                "TutorialUpgradeLightHouse", "TutorialGetBenefitLightHouse"})
            ok(std::string("set ") + key + " 1");
        ok("launch");
        ok("wait 8.2");
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        ok("wait 2");
        close_arrival_popups();
        tap_when("UIMapBottom/island", 5);
        ok("until scene YourIsland 10");
        ok("wait 1.5");
    }
    void tap_when(const std::string& name, float seconds = 4) {
        ASSERT_TRUE(wait_for(name, seconds)) << name;
        ok("tap " + name);
    }
    // Taps the offer's buy button and answers the store's dialog.
    void buy(const std::string& answer) {
        ok("service store ask");
        tap_when("UISubcription/buy");
        ASSERT_TRUE(wait_for("TestStore/" + answer, 2)) << answer;
        ok("tap TestStore/" + answer);
        ok("wait 0.5");
    }
};

TEST_F(IslandVip, AFailureOrCancelChangesNothingAndTheBuyGrantsTheWelcomeOnce) {
    to_island();
    const int coins = VariableSystem::Coins();
    const int dragons = Prefs::get_int("Dragon");
    tap_when("YourIsland/vip");
    ok("wait 1");  // the offer comes in

    ok("service store fail");
    ok("tap UISubcription/buy");
    ok("wait 0.5");
    ASSERT_TRUE(wait_for("UISubcription/buy", 2)) << "the offer's own cover is gone after a failure";
    buy("cancel");
    ASSERT_TRUE(wait_for("UISubcription/buy", 2)) << "the offer's own cover is gone after a cancel";
    EXPECT_FALSE(VariableSystem::IsSubcriptionRemoveAds());
    EXPECT_EQ(VariableSystem::Coins(), coins);
    EXPECT_EQ(Prefs::get_int("Dragon"), dragons);

    buy("buy");
    ASSERT_TRUE(wait_for("Result_Pop/get", 6)) << ok("screen").dump().substr(0, 600);
    EXPECT_TRUE(VariableSystem::IsSubcriptionRemoveAds());
    EXPECT_EQ(VariableSystem::Coins(), coins + 300);
    EXPECT_EQ(Prefs::get_int("Dragon"), dragons + 1);
    EXPECT_FALSE(can_tap("YourIsland/vip"));
    ok("tap Result_Pop/get");
    ok("wait 2");
    EXPECT_EQ(VariableSystem::Coins(), coins + 300) << "granted once";
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
