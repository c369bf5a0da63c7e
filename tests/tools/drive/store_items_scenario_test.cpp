// The products the other scenarios leave out, bought by taps through the test store's dialog: the coin shop's
// remaining rows, every row of the all-packs screen, and the Island pack that the level shows after level 23. Also
// the adverts around a level: the level-start offer's video pays only once watched to its end, and an interstitial
// stops the game clock while its stand-in runs on in real time.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "data/variable_system.h"
#include "platform/content/resources.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "shop/coin_shop_table.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

// Buys products and watches adverts through the driver, comparing coins, boosters and flags before
// and after. Most fixtures build on StoreItems, whose helpers wait for a button, answer the
// store's dialog and close the reward popup; the derived ones prepare a save or content folder
// before the driver starts. The kill tests own their driver instead, so that they can drop it and
// start another on the same save. The day number must agree with the fixed clock of the fixtures:
// 31 + 28 + 10 = 69.
constexpr int kToday = 69;  // 2025-03-10

// The defaults give level 23 thirty moves, for the test that needs the bot to win it, and stop the
// date at the day that kToday stands for. A derived fixture that passes its own options replaces
// both: neither the content nor the date carries over.
struct StoreItems : ScenarioTest {
    explicit StoreItems(Options options = {.content = shipped_levels_with_moves("store-items", {23}, 30),
                                           .now = "2025-03-10T12:00:00"})
        : ScenarioTest(std::move(options)) {}

    // A player past level 23 who has seen today's calendar, today's pack and every world, on the map.
    void to_map(int levelMax) {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        // Both day keys have to equal the clock's day, or the calendar and the pack would count as
        // not yet seen today and could open over the map.
        ok("set keyPrevDay " + std::to_string(kToday));
        ok("set DayOfYearPack " + std::to_string(kToday));
        for (int world = 2; world <= 4; ++world) ok("set KeyShowFirstWorld" + std::to_string(world) + " \"True\"");
        ok("set levelMax " + std::to_string(levelMax));
        ok("launch");
        ok("wait 8.2");  // the launch cover
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        ok("wait 3");
        // Tapped only when present, so the helper also serves an arrival that ends without the
        // popup.
        if (can_tap("FormPopupPlay/close")) {  // the arrival ends in the pre-level popup
            ok("tap FormPopupPlay/close");
            ok("wait 1");
        }
    }
    // Waits for a button of a popup that is opening, and for its motion to settle.
    bool shown(std::string_view button, float seconds) {
        // A timeout is reported to the caller and fails nothing here, so the result can stand in
        // an assertion or decide an optional tap.
        if (!wait_for(button, seconds)) return false;
        ok("wait 0.6");
        return true;
    }
    // Makes the whole purchase: waits for the product's button, taps it, then taps the given
    // answer in the store's dialog. It stops before the reward popup, so that a test can check the
    // balance before close_result claims it. Both failure messages name the product, whichever of
    // the two buttons was missing. A failed assertion ends this helper but not the test that
    // called it.
    void buy(const std::string& button, const char* answer) {
        ASSERT_TRUE(shown(button, 3)) << button;
        ok("tap " + button);
        ASSERT_TRUE(shown(std::string("TestStore/") + answer, 2)) << button;
        ok(std::string("tap TestStore/") + answer);
        ok("wait 0.5");
    }
    // The shared reward popup: its claim after a grant, its OK after a cancel or failure.
    void close_result(const char* button) {
        // The button tells the outcomes apart: waiting for get fails if the purchase was refused,
        // and waiting for ok fails if it was granted.
        ASSERT_TRUE(shown(std::string("Result_Pop/") + button, 4)) << button;
        ok(std::string("tap Result_Pop/") + button);
        ok("wait 1");
    }
    // The booster's name is itself the key of its saved count.
    int stock(const char* booster) { return Prefs::get_int(booster); }
};

// One purchase to make: item is both the number in the button's name and the index into the
// table's coins.
struct ShopRow {
    int item;
    bool lives;  // carries unlimited lives
};

TEST_F(StoreItems, TheCoinShopsRowsEachGrantTheirEntryOnce) {
    to_map(12);
    // The expected amounts come from the game's own table, so a changed price list does not break
    // the test; what it checks is that a row pays its own entry.
    const CoinShopTable& table = CoinShop();
    ok("tap MapTop/coins");
    // The rows without lives come first because the flag belongs to the player, not to a row. Once
    // row 3 has set it, it could no longer show that a purchase leaves it alone.
    for (const ShopRow row : {ShopRow{0, false}, ShopRow{1, false}, ShopRow{2, false}, ShopRow{3, true},
                              ShopRow{4, true}, ShopRow{5, true}}) {
        SCOPED_TRACE(row.item);
        // Looked for again on every pass, since the shop may be folded when a purchase returns to
        // it. Where the button is absent this costs the wait and nothing else.
        if (shown("FormShop/more", 2)) ok("tap FormShop/more");
        const int coins = VariableSystem::Coins();
        // Item 3 gives FormShop/buy/3/3. The two numbers are equal for these rows but not in
        // general: the extra-moves test buys FormShop/buy/3/8.
        const std::string button = "FormShop/buy/" + std::to_string(row.item) + "/" + std::to_string(row.item);
        buy(button, "buy");
        // The coins must be there before the reward popup is claimed. The same sum is expected
        // after the claim, which shows that claiming adds nothing more.
        EXPECT_EQ(VariableSystem::Coins(), coins + table.lstCoins[static_cast<size_t>(row.item)]);
        EXPECT_EQ(VariableSystem::isLimitedTime, row.lives) << "the larger packs free lives at once";
        close_result("get");
        EXPECT_EQ(VariableSystem::Coins(), coins + table.lstCoins[static_cast<size_t>(row.item)]) << "once";
    }
    EXPECT_TRUE(VariableSystem::isRemoveAd()) << "item 2 grants it with its coins";
    ASSERT_TRUE(shown("FormShop/close", 2));
    ok("tap FormShop/close");
    EXPECT_TRUE(driver.all_ok());
}

// What one pack must add: its coins, and the count of one booster picked to stand for its
// contents.
struct PackRow {
    int item;
    int coins;
    const char* booster;
    int each;
};

TEST_F(StoreItems, TheAllPacksScreenSellsEveryRowAndAFailureLeavesItUsable) {
    to_map(30);
    ok("tap UILeftMap/allpacks");
    ASSERT_TRUE(shown("FormAllPack/buy/10", 2));
    // The picture is for looking at; no expectation reads it, and each run writes to the same
    // name.
    ok("shot " + (std::filesystem::temp_directory_path() / "store-items-all-packs.png").string());
    const int before = VariableSystem::Coins();
    // In this mode the purchase fails without a dialog to answer, which is why the button is
    // tapped directly here and not through buy.
    ok("service store fail");
    ok("tap FormAllPack/buy/10");
    ok("wait 0.5");
    close_result("ok");
    EXPECT_EQ(VariableSystem::Coins(), before);
    EXPECT_EQ(stock("Dragon"), 0);
    // The dialog has to be back before the loop, because buy waits for its answer button.
    ok("service store ask");

    for (const PackRow row : {PackRow{10, 550, "Dragon", 1}, PackRow{11, 3200, "RainBow", 4},
                              PackRow{12, 5000, "ThreeBallShow", 9}, PackRow{14, 3500, "ShowMoreWay", 15}}) {
        SCOPED_TRACE(row.item);
        // Read anew for each row because the packs add up: from a start of c the coins go to c +
        // 550, c + 3750, c + 8750 and c + 12250.
        const int coins = VariableSystem::Coins();
        const int boosters = stock(row.booster);
        buy("FormAllPack/buy/" + std::to_string(row.item), "buy");
        EXPECT_EQ(VariableSystem::Coins(), coins + row.coins);
        EXPECT_EQ(stock(row.booster), boosters + row.each);
        close_result("get");
        EXPECT_EQ(VariableSystem::Coins(), coins + row.coins) << "once";
    }
    EXPECT_TRUE(VariableSystem::isLimitedTime) << "the Sea and Ocean packs carry hours";
    ASSERT_TRUE(shown("FormAllPack/close", 2));
    ok("tap FormAllPack/close");
    ok("wait 1");
    EXPECT_TRUE(can_tap("MapTop/coins")) << "the map is usable again";
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(StoreItems, TheIslandPackAfterLevel23IsCancelledThenBoughtInTheLevelAndTheWinFollows) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set RateGame 1");
    ok("set coin 1000");
    ok("launch");
    ok("wait 8.5");
    ok("level 23");
    ok("until state Playing 20");
    // The offer follows a win, so nothing below makes sense after another result.
    ASSERT_EQ(ok("autoplay")["result"], "won");
    ASSERT_TRUE(shown("UIPack/buy", 8)) << "the first timed offer";
    ok("shot " + (std::filesystem::temp_directory_path() / "store-items-level-pack.png").string());
    // Taken after the win, so that coins already paid for the level stay out of the sums below.
    const int coins = VariableSystem::Coins();

    ok("tap UIPack/buy");
    ASSERT_TRUE(shown("TestStore/cancel", 2));
    ok("tap TestStore/cancel");
    close_result("ok");
    // The cancelled purchase must leave the balance as it was, and the same offer is then used for
    // the real one.
    EXPECT_EQ(VariableSystem::Coins(), coins);
    EXPECT_TRUE(can_tap("UIPack/buy")) << "the offer still sells";

    buy("UIPack/buy", "buy");
    EXPECT_EQ(VariableSystem::Coins(), coins + 550);
    // The counts are compared with 1 outright, not with an earlier reading, so this test relies on
    // starting without any of these boosters.
    for (const char* booster : {"Dragon", "RainBow", "ShowMoreWay", "ThreeBallShow"})
        EXPECT_EQ(stock(booster), 1) << booster;
    // The purchase is also recorded under its own key, apart from the coins and boosters it gives.
    EXPECT_EQ(ok("get IslandPack")["value"], 1);
    close_result("get");
    EXPECT_EQ(VariableSystem::Coins(), coins + 550) << "once";
    ASSERT_TRUE(shown("FormPopupWin/nothanks", 8)) << "closing the offer opens the win popup";
    ok("tap FormPopupWin/nothanks");
    ASSERT_TRUE(shown("FormPopupWin/next", 3));
    ok("tap FormPopupWin/next");
    ok("until scene MapNew 15");
    EXPECT_TRUE(driver.all_ok());
}

// The level-start offer is switched on through the tester's remote configuration in the save folder.
struct LevelAdverts : StoreItems {
    // Static because it runs while the base's constructor argument is being built: the
    // configuration must be on disk before the driver starts. The folder is emptied first, so
    // progress from an earlier run cannot change the outcome. The unnamed stream closes at the end
    // of its statement, which leaves the file complete.
    static Options with_start_offer() {
        const auto save = gb::testing::own_folder("store-items-adverts");
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        std::ofstream(save / "remote_config.json") << R"({"ShowVideoAdsStartGame": true})";
        return {.save = save};
    }
    LevelAdverts() : StoreItems(with_start_offer()) {}
    ~LevelAdverts() override { std::filesystem::remove_all(gb::testing::own_folder("store-items-adverts")); }

    // The last wait gives the start offer time to open once the level is in play.
    void start_level(int level) {
        ok("level " + std::to_string(level));
        ok("until state Playing 20");
        ok("wait 1");
    }
    float moves() { return ok("board")["moves"].get<float>(); }
};

TEST_F(LevelAdverts, TheStartOffersVideoPaysOnlyWhenWatchedToItsEnd) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("launch");
    ok("wait 8.5");
    start_level(30);
    ASSERT_TRUE(shown("PopupMoreBall/video", 3));
    // Read with the offer still open, before any video has been started.
    const float before = moves();

    ok("tap PopupMoreBall/video");
    ASSERT_TRUE(shown("TestAdvert/close", 2));
    ok("tap TestAdvert/close");  // closed before its end
    ok("wait 1");
    // The close button is there from the start, so closing is possible at once and must pay
    // nothing.
    EXPECT_EQ(moves(), before);
    ASSERT_TRUE(can_tap("PopupMoreBall/video")) << "the offer stays";

    ok("tap PopupMoreBall/video");
    ASSERT_TRUE(shown("TestAdvert/close", 2));
    ok("wait 4");
    ok("tap TestAdvert/close");
    ok("wait 3");
    // The prize is checked as a range of one to three moves: from 20, anything from 21 to 23
    // passes.
    EXPECT_GE(moves(), before + 1);
    EXPECT_LE(moves(), before + 3);
    EXPECT_FALSE(can_tap("PopupMoreBall/video")) << "the offer has gone";
    EXPECT_TRUE(can_tap("GamePlay/pause"));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(LevelAdverts, AnInterstitialStopsTheGameClockAndItsStandInRunsOnRealTime) {
    // Set before the launch, so that the adverts shown during it are filled as well.
    ok("service adverts all");
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set RateGame 1");
    ok("launch");
    ok("wait 9");
    if (can_tap("TestAdvert/close")) ok("tap TestAdvert/close");  // the launch's app-open advert, filled too
    ok("wait 1");
    start_level(4);
    // This fixture switches the start offer on, so it may lie over the level; it is declined
    // before the bot plays.
    if (can_tap("PopupMoreBall/nothanks")) ok("tap PopupMoreBall/nothanks");
    ASSERT_EQ(ok("autoplay")["result"], "won");
    ASSERT_TRUE(shown("FormPopupWin/nothanks", 10));
    ok("tap FormPopupWin/nothanks");
    ASSERT_TRUE(shown("FormPopupWin/next", 3));
    ok("tap FormPopupWin/next");
    ASSERT_TRUE(wait_for("TestAdvert/close", 4)) << "the first interstitial from level 3 on";
    // The scale is read straight from the game, which runs in the test's own process. Zero means
    // that game time stands still while the advert is up.
    EXPECT_EQ(Time::scale, 0);
    ok("wait 1");  // real time passes, the game's does not
    EXPECT_EQ(Time::scale, 0);
    ok("tap TestAdvert/close");
    ok("wait 0.5");
    // Closing the advert must restore the clock, or the way to the map, which follows, would stand
    // still.
    EXPECT_EQ(Time::scale, 1);
    ok("until scene MapNew 15");

    // With no fill nothing shows, and the way back to the map is not held up.
    ok("service adverts none");
    start_level(4);
    if (can_tap("PopupMoreBall/nothanks")) ok("tap PopupMoreBall/nothanks");
    ASSERT_EQ(ok("autoplay")["result"], "won");
    ASSERT_TRUE(shown("FormPopupWin/nothanks", 10));
    ok("tap FormPopupWin/nothanks");
    ASSERT_TRUE(shown("FormPopupWin/next", 3));
    ok("tap FormPopupWin/next");
    // This time no advert is closed before the wait for the map, so the win must lead there by
    // itself.
    ok("until scene MapNew 15");
    EXPECT_EQ(Time::scale, 1);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(StoreItems, APaidWheelSpinWithoutCoinsComesBackToTheWheelFromTheNoCoinPopupAndFromTheShop) {
    ok("set coin 0");
    to_map(12);
    ok("tap Map/luckywheel");
    ASSERT_TRUE(shown("UILuckyWheel/tab/1", 3));
    ok("tap UILuckyWheel/tab/1");
    // Read after the arrival, so the final comparison also holds if reaching the map gave any
    // coins.
    const int coins = VariableSystem::Coins();
    // Both ways start from the same pay button, so the second pass also depends on the first
    // having brought the wheel back.
    for (const char* way : {"FormPopupNoCoin/close", "FormPopupNoCoin/buy"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(shown("FormLuckyWheelNormal/pay", 3));
        ok("tap FormLuckyWheelNormal/pay");
        ASSERT_TRUE(shown(way, 3)) << "too few coins close the wheel for the no-coin popup";
        ok(std::string("tap ") + way);
        // The buy way goes one screen deeper, into the shop, which has to be closed before the
        // wheel can return.
        if (std::string_view(way).ends_with("buy")) {
            ASSERT_TRUE(shown("FormShop/close", 3));
            ok("tap FormShop/close");
        }
        EXPECT_TRUE(shown("FormLuckyWheelNormal/pay", 3)) << "the wheel that sent the player";
    }
    ok("tap UILuckyWheel/close");
    ok("wait 1");
    EXPECT_EQ(VariableSystem::Coins(), coins) << "no spin was paid";
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(StoreItems, TheLivesPopupsVideoGivesALifeOnlyWhenWatchedToItsEnd) {
    to_map(12);
    // Two lives leave room for one more, so the reward shows as a step from 2 to 3.
    VariableSystem::Heart(2);
    ok("tap MapTop/lives");
    ASSERT_TRUE(shown("FormPopupBuyLives/video", 2));
    ok("tap FormPopupBuyLives/video");
    ASSERT_TRUE(shown("TestAdvert/close", 2));
    ok("tap TestAdvert/close");  // before its end
    ok("wait 1");
    EXPECT_EQ(VariableSystem::Heart(), 2);
    ASSERT_TRUE(can_tap("FormPopupBuyLives/video")) << "the popup stays";

    ok("tap FormPopupBuyLives/video");
    ASSERT_TRUE(shown("TestAdvert/close", 2));
    // Long enough for the video to end; the first attempt differed from this one only in closing
    // early.
    ok("wait 4");
    ok("tap TestAdvert/close");
    ok("wait 2");
    EXPECT_EQ(VariableSystem::Heart(), 3);
    EXPECT_FALSE(can_tap("FormPopupBuyLives/video")) << "the popup closes after the life";
    EXPECT_TRUE(can_tap("MapTop/lives"));
    EXPECT_TRUE(driver.all_ok());
}

// Level 28 with three moves, which the bot loses, so that the extra-moves offer opens.
struct LostLevel : StoreItems {
    // Writes a copy of the shipped level with its moves cut to three and serves it from a folder
    // of its own, leaving the shipped file untouched. It runs before the base is built, so the
    // driver finds the copy at its start.
    static Options short_level() {
        const auto folder = gb::testing::own_folder("store-items-lost");
        std::filesystem::create_directories(folder / "Levels");
        const std::string level =
            Resources::read_file(Resources::default_content_folder() / "Levels" / "28.xml").value_or("");
        std::ofstream(folder / "Levels" / "28.xml") << with_moves(level, 3);
        return {.content = folder};
    }
    LostLevel() : StoreItems(short_level()) {}
    // Loses the short level with that many coins, up to its offer of extra moves.
    void lose_with_coins(int coins) {
        ok("set LauchedPolicy 1");
        ok("set RateGame 1");
        ok("set coin " + std::to_string(coins));
        ok("launch");
        ok("wait 8.5");
        ok("level 28");
        ok("until state Playing 20");
        ok("wait 1");
        // An assertion in a helper does not stop its caller, so the tests wrap this call in
        // ASSERT_NO_FATAL_FAILURE to end there if the level was not lost.
        ASSERT_EQ(ok("autoplay")["result"], "lost");
    }
    ~LostLevel() override { std::filesystem::remove_all(gb::testing::own_folder("store-items-lost")); }
};

TEST_F(LostLevel, TheExtraMovesOfferComesBackFromTheNoCoinPopupAndFromTheShop) {
    ASSERT_NO_FATAL_FAILURE(lose_with_coins(0));
    ASSERT_TRUE(shown("PreGameOver/buy5", 4));

    // Too few coins: the no-coin popup, whose close leads back to the offer.
    ok("tap PreGameOver/buy5");
    ASSERT_TRUE(shown("FormPopupNoCoin/close", 2));
    ok("tap FormPopupNoCoin/close");
    ASSERT_TRUE(shown("PreGameOver/buy5", 3)) << "the offer that sent the player";

    // Through the shop: coins bought there, and the offer back to spend them.
    ok("tap PreGameOver/buy5");
    ASSERT_TRUE(shown("FormPopupNoCoin/buy", 2));
    ok("tap FormPopupNoCoin/buy");
    // The shop is opened from inside the level here, and the purchase still goes through the same
    // dialog and reward popup as on the map.
    buy("FormShop/buy/3/8", "buy");
    close_result("get");
    ASSERT_TRUE(shown("FormShop/close", 2));
    ok("tap FormShop/close");
    ASSERT_TRUE(shown("PreGameOver/buy5", 3)) << "the offer that sent the player";
    // Read after the shop, so the price can be checked without knowing what the purchase gave.
    const int coins = VariableSystem::Coins();
    ok("tap PreGameOver/buy5");
    ok("wait 3");
    // Five moves cost 450 coins: 1000 would become 550. The level then has to be in play again
    // with at least those five moves.
    EXPECT_EQ(VariableSystem::Coins(), coins - 450);
    EXPECT_EQ(ok("board")["state"], "Playing");
    EXPECT_GE(ok("board")["moves"].get<float>(), 5);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(LostLevel, TheReplaysPreLevelPopupSellsABoosterAndListsTheBoostersInTheLevel) {
    // Enough coins for the booster bought below, so that no no-coin popup comes between.
    ASSERT_NO_FATAL_FAILURE(lose_with_coins(1000));
    ASSERT_TRUE(shown("PreGameOver/giveup", 4));
    ok("tap PreGameOver/giveup");
    ASSERT_TRUE(shown("FormGameOver/replay", 12));
    ok("tap FormGameOver/replay");
    ASSERT_TRUE(shown("FormPopupPlay/info", 6)) << "the level's own pre-level popup";

    ok("tap FormPopupPlay/info");
    ASSERT_TRUE(shown("UIBoosterInformation/close", 2));
    ok("tap UIBoosterInformation/close");
    ASSERT_TRUE(shown("FormPopupPlay/booster/1", 2));
    const int coins = VariableSystem::Coins();
    ok("tap FormPopupPlay/booster/1");  // the telescope, of which the player has none
    ASSERT_TRUE(shown("UIBoosterShop/buy", 2));
    ok("tap UIBoosterShop/buy");
    ASSERT_TRUE(shown("PopupBuyBoosterSuccessful/ok", 2));
    // The price is taken before the success popup is answered: 1000 coins become 940. The later
    // check shows that OK does not charge again.
    EXPECT_EQ(VariableSystem::Coins(), coins - 60);
    EXPECT_EQ(stock("ShowMoreWay"), 1);
    ok("tap PopupBuyBoosterSuccessful/ok");
    EXPECT_TRUE(shown("FormPopupPlay/play", 2)) << "back to the pre-level popup";
    EXPECT_EQ(VariableSystem::Coins(), coins - 60) << "once";
    EXPECT_TRUE(driver.all_ok());
}

// A pack paid in the frame of a kill: after the relaunch the map grants it as soon as it is loaded, once, and shows
// what it gave.
struct KilledOfferPurchase : ::testing::Test {
    std::filesystem::path save = gb::testing::own_folder("store-items-kill");
    // Held by pointer so that a test can destroy the running game and start another over the same
    // save folder.
    std::unique_ptr<Driver> driver;
    KilledOfferPurchase() {
        std::filesystem::remove_all(save);
        relaunch();
    }
    // The driver goes first, so the game is no longer running on the folder when it is deleted.
    ~KilledOfferPurchase() override {
        driver.reset();
        std::filesystem::remove_all(save);
    }
    // The old driver is dropped before the new one is built; assigning alone would construct the
    // second game while the first still ran on the same save. The date stays the same, so the day
    // keys still match after a relaunch.
    void relaunch() {
        driver.reset();
        driver = std::make_unique<Driver>(Options{.save = save, .now = "2025-03-10T12:00:00"});
    }
    void ok(std::string_view line) { expect_ok(*driver, line); }
    // Runs again after a relaunch and writes the same keys. Coins and boosters are not among them,
    // so what the save kept or the store delivered stays visible to the checks.
    void to_map() {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set keyPrevDay " + std::to_string(kToday));
        ok("set DayOfYearPack " + std::to_string(kToday));
        for (int world = 2; world <= 4; ++world) ok("set KeyShowFirstWorld" + std::to_string(world) + " \"True\"");
        ok("set levelMax 30");
        ok("launch");
        ok("wait 8.2");
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        ok("wait 3");
        if (can_tap(*driver, "FormPopupPlay/close")) ok("tap FormPopupPlay/close");
    }
    void to_all_packs() {
        to_map();
        ASSERT_TRUE(wait_for(*driver, "UILeftMap/allpacks", 2));
        ok("wait 0.6");
        ok("tap UILeftMap/allpacks");
        // Pack 11 is the one both tests buy, so its button is what the screen has to show.
        ASSERT_TRUE(wait_for(*driver, "FormAllPack/buy/11", 2));
        ok("wait 0.6");
    }
};

TEST_F(KilledOfferPurchase, IsGrantedOnceOnTheMapAfterTheRelaunchWithoutPayingAgain) {
    to_all_packs();
    const int coins = VariableSystem::Coins();
    ok("tap FormAllPack/buy/11");
    // No wait stands between the tap, the approval and the relaunch, so the grant is left to the
    // next run.
    ok("service store approve");  // approved as the game dies
    relaunch();
    to_map();
    EXPECT_FALSE(can_tap(*driver, "TestStore/buy")) << "the store is not asked again";
    // The same 3200 coins and four boosters that this pack gives when bought without a break.
    EXPECT_EQ(VariableSystem::Coins(), coins + 3200);
    EXPECT_EQ(Prefs::get_int("RainBow"), 4);
    EXPECT_TRUE(wait_for(*driver, "Result_Pop/get", 3)) << "the map shows what the pack gave";
    // The reward popup is left unclaimed on purpose: the second restart must not grant the pack
    // again because of it.
    relaunch();
    to_all_packs();
    EXPECT_EQ(VariableSystem::Coins(), coins + 3200) << "once";
    EXPECT_TRUE(driver->all_ok());
}

TEST_F(KilledOfferPurchase, KilledWhileTheStoreStillAskedChargesAndGrantsNothing) {
    to_all_packs();
    const int coins = VariableSystem::Coins();
    ok("tap FormAllPack/buy/11");
    // Makes sure that the question is open, so that the kill falls between asking and answering.
    ASSERT_TRUE(wait_for(*driver, "TestStore/buy", 2));
    relaunch();  // the dialog was never answered
    to_all_packs();
    EXPECT_EQ(VariableSystem::Coins(), coins);
    EXPECT_FALSE(can_tap(*driver, "TestStore/buy")) << "nothing is redelivered";
    ok("tap FormAllPack/buy/11");
    ASSERT_TRUE(wait_for(*driver, "TestStore/cancel", 2)) << "a new press asks the store afresh";
    ok("tap TestStore/cancel");
    ok("wait 0.5");
    EXPECT_EQ(VariableSystem::Coins(), coins);
    // Neither the abandoned question nor the cancelled one may leave a booster behind.
    EXPECT_EQ(Prefs::get_int("RainBow"), 0);
    EXPECT_TRUE(driver->all_ok());
}

}  // namespace
}  // namespace gb::drive
