// The coin shop and the popups around it, used by taps through the test store's dialog: each pack grants its goods
// once when bought, nothing when cancelled or failed, and the screens stay usable either way.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "data/key_data.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"
#include "shop/coin_shop_table.h"
#include "shop/sub_iap_days.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

// Steps go through the driver's script, while most results are read straight from VariableSystem
// and Prefs, which live in the same process as the driven game.
struct CoinShopScenario : ScenarioTest {
    // The values are set before the launch, so that the game starts up with them. The coins given
    // here are not the balance on the map; compare with start instead.
    void to_map(int coins) {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set levelMax 12");
        ok("set coin " + std::to_string(coins));
        ok("launch");
        ok("wait 8.2");  // the launch cover
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        ok("wait 2");
        start = VariableSystem::Coins();  // the first run's own gift comes on top of the saved coins
    }
    // The balance that purchases are measured from. It stays 0 until to_map has run, so a test
    // that takes another way in needs its own baseline.
    int start = 0;
    // Taps a buy button and answers the store's dialog.
    void buy(const std::string& button, const std::string& answer) {
        // A failed ASSERT returns from this helper alone, and the test that called it carries on;
        // the later checks then fail as well. Read the first failure.
        ASSERT_TRUE(wait_for(button, 2)) << button;
        ok("wait 0.4");  // a popup's motion settles
        ok("tap " + button);
        ASSERT_TRUE(wait_for("TestStore/" + answer, 2)) << button;
        ok("tap TestStore/" + answer);
        ok("wait 0.5");
    }
    // Asks whether the form is up at all, not whether one of its buttons can be tapped, so it also
    // finds a form that lies under another.
    bool open(std::string_view form) {
        const auto screen = ok("screen");  // the loop must not outlive the reply
        for (const auto& f : screen["forms"])
            if (f == std::string(form)) return true;
        return false;
    }
};

// Cancel, failure and purchase use the same button in turn, so a cover left behind by one answer,
// or goods granted too early, shows up in the next step.
TEST_F(CoinShopScenario, APackIsGrantedOnceAndACancelOrFailureChangesNothing) {
    to_map(100);
    ok("tap MapTop/coins");
    ASSERT_TRUE(wait_for("FormShop/buy/2/7", 2));
    ok("shot " + (std::filesystem::temp_directory_path() / "coin-shop.png").string());

    buy("FormShop/buy/7/9", "cancel");
    EXPECT_EQ(VariableSystem::Coins(), start);
    ASSERT_TRUE(wait_for("Result_Pop/ok", 2)) << "the failure face";
    ok("tap Result_Pop/ok");
    ASSERT_TRUE(wait_for("FormShop/buy/7/9", 2)) << "the shop is usable again";
    EXPECT_FALSE(VariableSystem::isRemoveAd());

    // In this mode the failure face comes without a dialog to answer, so the button is tapped
    // directly; buy() would wait in vain for the dialog's buttons.
    ok("service store fail");
    ok("tap FormShop/buy/7/9");
    ok("wait 0.5");
    ASSERT_TRUE(wait_for("Result_Pop/ok", 2));
    ok("tap Result_Pop/ok");
    EXPECT_EQ(VariableSystem::Coins(), start);
    // Brings the dialog back, which the purchase below has to answer.
    ok("service store ask");

    const int dragons = Prefs::get_int("Dragon");
    buy("FormShop/buy/7/9", "buy");
    // Checked before the reward popup is collected: the goods come with the purchase, and the
    // popup just shows them.
    EXPECT_EQ(VariableSystem::Coins(), start + 6500) << "entry 3's coins";
    EXPECT_EQ(Prefs::get_int("Dragon"), dragons + 1);
    EXPECT_TRUE(VariableSystem::isRemoveAd());
    ASSERT_TRUE(wait_for("Result_Pop/get", 4));
    ok("tap Result_Pop/get");
    ok("wait 1");
    EXPECT_EQ(VariableSystem::Coins(), start + 6500) << "collecting adds nothing more";

    // The seven packs: the largest carries a day of unlimited lives.
    ASSERT_TRUE(wait_for("FormShop/more", 2));
    ok("tap FormShop/more");
    buy("FormShop/buy/6/6", "buy");
    // Both purchases count from the same start: 6500 + 80000 = 86500 coins above it.
    EXPECT_EQ(VariableSystem::Coins(), start + 6500 + 80000);
    EXPECT_TRUE(VariableSystem::isLimitedTime);
    ASSERT_TRUE(wait_for("Result_Pop/get", 4));
    ok("tap Result_Pop/get");
    ASSERT_TRUE(wait_for("FormShop/close", 2));
    ok("tap FormShop/close");
    ok("wait 1");
    EXPECT_FALSE(open("FormShop"));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(CoinShopScenario, TheSpendPackRowShowsItsGoodsOverTheShop) {
    to_map(0);
    ok("set keyOpenPackSpendUser 1");  // the rainbow offer, shown today by the special offer
    ok("set ShowedInDaySpendPack_0 1");
    ok("tap MapTop/coins");
    buy("FormShop/buy/14", "buy");
    // The amount comes from the shop's own table, so a change to the pack's coins needs no change
    // here.
    EXPECT_EQ(VariableSystem::Coins(), start + CoinShop().spendPacks[0].coins);
    ASSERT_TRUE(wait_for("Result_Pop/get", 4)) << "the reward popup shows over the shop";
    ok("tap Result_Pop/get");
    ASSERT_TRUE(wait_for("FormShop/close", 4));
    // Here the wait is meant to run out: the row has half a second in which to turn up again, and
    // doing so fails the test.
    EXPECT_FALSE(wait_for("FormShop/buy/14", 0.5)) << "bought: the row is gone";
    EXPECT_TRUE(driver.all_ok());
}

// The second purchase must count from the saved end, not from today. With today as day 100 the end
// goes to 130 and then to 160; counting from today again would leave it at 130.
TEST_F(CoinShopScenario, TheCoinSubscriptionRunsThirtyDaysOnFromItsEnd) {
    to_map(0);
    const int today = sub_iap::Today();
    ok("tap MapTop/coins");
    ASSERT_TRUE(wait_for("FormShop/buy/26", 2));
    buy("FormShop/buy/26", "buy");
    EXPECT_EQ(VariableSystem::Coins(), start + 3000);
    EXPECT_EQ(Prefs::get_int(KeyData::keyDayEndSubIAP), today + 30);
    ASSERT_TRUE(wait_for("Result_Pop/get", 4));
    ok("tap Result_Pop/get");
    // Unlike the spend pack's row, this one stays on offer after a purchase, which is what makes
    // the second one possible.
    ASSERT_TRUE(wait_for("FormShop/buy/26", 2));
    buy("FormShop/buy/26", "buy");
    EXPECT_EQ(Prefs::get_int(KeyData::keyDayEndSubIAP), today + 60) << "a second purchase the same day adds its days";
    EXPECT_EQ(VariableSystem::Coins(), start + 6000);
}

TEST_F(CoinShopScenario, LivesAreRefilledForCoinsOrLeadToTheShopWhenCoinsFallShort) {
    // Enough for one refill at 350 but not for two, so the same button takes both paths in one
    // run. Raising this amount could let the second refill go through.
    to_map(400);
    // Lives must be below the maximum for a refill to show; 2 here and 1 further down make the
    // change visible.
    VariableSystem::Heart(2);
    ok("tap MapTop/lives");
    ASSERT_TRUE(wait_for("FormPopupBuyLives/refill", 2));
    ok("wait 0.4");
    ok("shot " + (std::filesystem::temp_directory_path() / "coin-shop-lives.png").string());
    ok("tap FormPopupBuyLives/refill");
    EXPECT_EQ(VariableSystem::Coins(), start - 350);
    EXPECT_EQ(VariableSystem::Heart(), VariableSystem::maxOfHeart);
    ASSERT_TRUE(wait_for("PopupBuyLivesDone/ok", 2));
    EXPECT_FALSE(can_tap("FormPopupBuyLives/refill")) << "a second tap cannot pay again";
    ok("tap PopupBuyLivesDone/ok");
    ok("wait 1");

    VariableSystem::Heart(1);
    ok("tap MapTop/lives");
    ASSERT_TRUE(wait_for("FormPopupBuyLives/refill", 2));
    ok("wait 0.4");
    ok("tap FormPopupBuyLives/refill");
    EXPECT_EQ(VariableSystem::Coins(), start - 350) << "too few coins: none spent";
    ASSERT_TRUE(wait_for("FormPopupNoCoin/buy", 2));
    ok("wait 0.4");
    ok("shot " + (std::filesystem::temp_directory_path() / "coin-shop-no-coin.png").string());
    ok("tap FormPopupNoCoin/buy");
    ASSERT_TRUE(wait_for("FormShop/close", 2));
    ok("tap FormShop/close");
    ok("wait 1");
    EXPECT_FALSE(open("FormShop"));
    // The popup that led to the shop must be gone too, not waiting underneath when the shop
    // closes.
    EXPECT_FALSE(open("FormPopupNoCoin"));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(CoinShopScenario, TheVipOfferStaysUsableAfterACancelAndGrantsItsBundleOnce) {
    to_map(0);
    ok("tap UILeftMap/vip");
    ASSERT_TRUE(wait_for("UISubcription/buy", 2));
    ok("shot " + (std::filesystem::temp_directory_path() / "coin-shop-vip.png").string());
    buy("UISubcription/buy", "cancel");
    ASSERT_TRUE(wait_for("UISubcription/buy", 2)) << "the offer's own cover is gone";
    EXPECT_FALSE(VariableSystem::IsSubcriptionRemoveAds());
    buy("UISubcription/buy", "buy");
    EXPECT_EQ(VariableSystem::Coins(), start + 300);
    EXPECT_TRUE(VariableSystem::IsSubcriptionRemoveAds());
    // Polls for up to 10 times 0.3, or 3 seconds, and stops as soon as the form has gone. The
    // check after the loop decides, as the loop can also end by running out.
    for (int i = 0; i < 10 && open("UISubcription"); ++i) ok("wait 0.3");  // it closes after the grant
    EXPECT_FALSE(open("UISubcription"));
}

// Follows a chain of forms and back: booster shop, too few coins, coin shop, a pack, then the
// booster shop again, where the purchase that first failed goes through.
TEST_F(CoinShopScenario, InALevelCoinsBoughtForABoosterLeadBackToTheBoosterShop) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set coin 10");
    ok("launch");
    ok("wait 8.2");
    ok("level 30");
    ok("until state Playing 20");
    ok("wait 1");
    // This test goes straight to a level without to_map, so start is still 0 and the baseline is
    // read here.
    const int coins = VariableSystem::Coins();
    ok("tap GamePlay/booster/RainBow");
    ASSERT_TRUE(wait_for("BoostShop/buy", 5));
    ok("wait 0.5");
    ok("tap BoostShop/buy");
    ASSERT_TRUE(wait_for("FormPopupNoCoin/buy", 2));
    ok("wait 0.4");
    ok("tap FormPopupNoCoin/buy");
    ASSERT_TRUE(wait_for("FormShop/more", 2));
    ok("shot " + (std::filesystem::temp_directory_path() / "coin-shop-level.png").string());
    ok("tap FormShop/more");
    buy("FormShop/buy/3/3", "buy");
    EXPECT_EQ(VariableSystem::Coins(), coins + 6500);
    EXPECT_TRUE(VariableSystem::isLimitedTime) << "the hour frees lives in this level already";
    ASSERT_TRUE(wait_for("Result_Pop/get", 4));
    ok("tap Result_Pop/get");
    ASSERT_TRUE(wait_for("FormShop/close", 2));
    ok("wait 0.4");
    ok("tap FormShop/close");
    EXPECT_TRUE(wait_for("BoostShop/buy", 2)) << "the booster shop that sent the player";
    ok("wait 0.4");
    ok("tap BoostShop/buy");
    ok("wait 0.5");
    // The booster is now in stock, so the bought coins were really spendable in the shop that the
    // player came back to.
    EXPECT_EQ(ok("get RainBow")["value"], 1);
    EXPECT_TRUE(driver.all_ok());
}

// A pack paid in the frame of a kill: the store has it, the game never heard. The next map grants it once.
struct KilledPurchaseScenario : ::testing::Test {
    // The process id keeps two runs at the same time from sharing a save.
    std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("coin-shop-kill-" + std::to_string(::getpid()));
    // Held by pointer so that a test can end the game and start it again on the same save.
    std::unique_ptr<Driver> driver;
    KilledPurchaseScenario() {
        // A process id can come round again, so whatever an earlier run left under this name is
        // cleared before the first launch.
        std::filesystem::remove_all(save);
        relaunch();
    }
    ~KilledPurchaseScenario() override {
        // The game has to end before its folder is deleted. Left to the member's own destruction,
        // it would end after this body, with the save already removed.
        driver.reset();
        std::filesystem::remove_all(save);
    }
    void relaunch() {
        // Ends the old game first. Assignment alone would build the new driver before destroying
        // the old one, and two would hold the same save for a moment.
        driver.reset();
        driver = std::make_unique<Driver>(Options{.save = save});
    }
    void ok(std::string_view line) { expect_ok(*driver, line); }
    // Sets no coins, unlike the other fixture's to_map: it runs again after each relaunch, and
    // writing a balance would wipe out the grant under test.
    void to_map() {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set levelMax 12");
        ok("launch");
        ok("wait 8.2");
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        ok("wait 1.5");
    }
};

TEST_F(KilledPurchaseScenario, APackPaidAsTheGameDiedIsGrantedOnceAfterTheRelaunch) {
    to_map();
    const int coins = VariableSystem::Coins();
    ok("tap MapTop/coins");
    ASSERT_TRUE(wait_for(*driver, "FormShop/more", 2));
    ok("wait 0.4");
    ok("tap FormShop/more");
    ASSERT_TRUE(wait_for(*driver, "FormShop/buy/4/4", 2));
    ok("wait 0.4");
    ok("tap FormShop/buy/4/4");
    // Approves the payment in place of a tap on the dialog. No wait may come between this and the
    // relaunch, or the running game could take the purchase in and the test would no longer cover
    // a kill.
    ok("service store approve");
    relaunch();
    to_map();
    // The balance before the kill already holds the first launch's gift, so this also fails if a
    // later launch gives that gift again.
    EXPECT_EQ(VariableSystem::Coins(), coins + CoinShop().lstCoins[4]);
    // One relaunch shows that the pack arrives; the second shows that it was settled and does not
    // arrive at every launch.
    relaunch();
    to_map();
    EXPECT_EQ(VariableSystem::Coins(), coins + CoinShop().lstCoins[4]) << "once";
}

// On a fixed day, so that the saved days can be written before the launch.
struct SubscriptionClaimScenario : ScenarioTest {
    SubscriptionClaimScenario() : ScenarioTest(Options{.now = "2025-03-10T12:00:00"}) {}
    // The same date as in the constructor's now, turned into the day number that the saved days
    // use. Change the two together, or the days written below no longer fit the game's clock.
    const int today = sub_iap::OleDay(std::chrono::local_days{std::chrono::year{2025} / 3 / 10});
};

TEST_F(SubscriptionClaimScenario, TheMenuOffersTheDaysClaimOnce) {
    ok("set LauchedPolicy 1");
    ok("set coin 0");
    // Bought some days ago and claimed yesterday: 27 days remain after today's.
    ok("set keyDayStartSubIAP " + std::to_string(today - 1));
    ok("set keyDayEndSubIAP " + std::to_string(today + 27));
    ok("launch");
    ok("wait 10");  // the launch cover, and its advert's moment after it
    ASSERT_TRUE(wait_for("FormSubIAP/claim", 4));
    ok("wait 0.5");  // the popup's motion settles
    // Read after the launch rather than taken as the 0 set above, since a first launch can add its
    // own gift.
    const int coins = VariableSystem::Coins();
    ok("shot " + (std::filesystem::temp_directory_path() / "coin-shop-claim.png").string());
    ok("tap FormSubIAP/claim");
    EXPECT_EQ(VariableSystem::Coins(), coins + 300);
    EXPECT_EQ(ok("get keyDayStartSubIAP")["value"], today);
    EXPECT_FALSE(can_tap("FormSubIAP/claim")) << "the form leaves at once";
    ASSERT_TRUE(wait_for("Result_Pop/get", 4)) << "the menu's own reward popup";
    ok("tap Result_Pop/get");
    ok("wait 1");
    // Collecting the popup adds nothing: the 300 coins came with the tap on claim.
    EXPECT_EQ(VariableSystem::Coins(), coins + 300);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
