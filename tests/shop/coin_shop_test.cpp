// The coin shop's table, grants and way back, the coin subscription's days and claim, and the popups around the
// shop: what each grants or spends, and the screen each one leads back to.

#include <string>

#include <gtest/gtest.h>

#include "data/data_cache.h"
#include "data/key_data.h"
#include "data/player_fixture.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/pre_game_over.h"
#include "net/analytics_server.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "shop/coin_shop_table.h"
#include "shop/form_popup_buy_lives.h"
#include "shop/form_popup_no_coin.h"
#include "shop/form_shop.h"
#include "shop/form_sub_iap.h"
#include "shop/item_shop.h"
#include "shop/sub_iap_days.h"
#include "shop/unlimited_minutes.h"

namespace gb {
namespace {

using testing::PlayerFixture;

// Checks the coin shop from its table to the screens around it. Faults are tried on the text
// below, changed in one place at a time, while the shop's coin grants are compared with
// CoinShop(), the shipped table, and so follow its numbers. Grants are made by calling the shop's
// success methods directly, without hub or store, and read back from the coins and the saved keys.
// In the level tests the no-coin popup carries a tag naming the screen that sent the player, and
// closing the popup or the shop uses it to decide what reopens.
constexpr const char* kTable = R"({
  "lstCoins": [500, 1700, 3000, 6500, 14000, 38000, 80000, 0, 3500, 7000],
  "isSale": false, "prosale": 20, "refillCost": 350,
  "subscription": {"coins": 3000, "minutes": 60, "days": 30, "dailyCoins": 300},
  "freeUserPack": {"coins": 1500, "minutes": 60, "boosters": 2},
  "spendPacks": [{"coins": 3500, "boosters": 10}, {"coins": 3000, "boosters": 15},
                 {"coins": 3500, "boosters": 15}, {"coins": 3000, "boosters": 5}]})";

// Replaces the first match only. The text to replace has to be there: without a match find gives
// npos and replace throws out_of_range, so a case that no longer fits kTable stops the test
// instead of trying an unchanged table.
std::string with(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(CoinShopTable, TheShippedTableLoadsAndEachFaultNamesItsField) {
    EXPECT_GT(CoinShop().lstCoins[0], 0) << "content/Design/coin_shop.json";
    std::string error;
    ASSERT_TRUE(ParseCoinShopTable(kTable, error)) << error;
    // Each case but the last puts one fault into a valid table. Nine coin entries instead of ten
    // are a fault of lstCoins as a whole; a zero in the first entry names lstCoins[0], although
    // the zero at index 7 is accepted. A number written as text is refused, not converted.
    const struct {
        std::string text, field;
    } faults[] = {
        {with(kTable, "500, ", ""), "lstCoins"},
        {with(kTable, "[500,", "[0,"), "lstCoins[0]"},
        {with(kTable, "\"prosale\": 20", "\"prosale\": -5"), "prosale"},
        {with(kTable, "\"refillCost\": 350", "\"refillCost\": \"350\""), "refillCost"},
        {with(kTable, "\"dailyCoins\": 300", "\"daily\": 300"), "subscription.dailyCoins"},
        {with(kTable, ", {\"coins\": 3000, \"boosters\": 5}", ""), "spendPacks"},
        {"[1, 2]", "not a JSON object"},
    };
    for (const auto& [text, field] : faults) {
        error.clear();
        EXPECT_FALSE(ParseCoinShopTable(text, error)) << field;
        // Searching backwards from position 0 can match only at the start, so the message has to
        // open with the field's name.
        EXPECT_EQ(error.rfind(field, 0), 0u) << error;
    }
}

TEST(CoinShopTable, ASaleRaisesByItsPercentTruncated) {
    CoinShopTable table;
    table.isSale = true;
    table.prosale = 20;
    EXPECT_EQ(table.WithSale(1000), 1200);
    // 333 raised by 20 percent is 399.6, and the fraction is dropped.
    EXPECT_EQ(table.WithSale(333), 399);
    table.isSale = false;
    EXPECT_EQ(table.WithSale(1000), 1000);
}

struct SubscriptionDays : PlayerFixture {
    // Read once, so the days a test saves and the days it expects count from the same number.
    const int today = sub_iap::Today();
};

TEST_F(SubscriptionDays, APurchaseAddsItsDaysAfterTheOldEndWhileItRuns) {
    const struct {
        const char* what;
        bool bought;
        int start, end;  // relative to today
        int newEnd;
    } cases[] = {
        {"never bought", false, 0, 0, 30},
        {"running, claimed yesterday", true, -1, 20, 50},
        {"bought today already", true, 0, 30, 60},
        {"last day today", true, -1, 0, 30},
        {"over", true, -40, -10, 30},
    };
    for (const auto& c : cases) {
        Prefs::erase_all();
        if (c.bought) {
            Prefs::set_int(KeyData::keyDayStartSubIAP, today + c.start);
            Prefs::set_int(KeyData::keyDayEndSubIAP, today + c.end);
        }
        // The 30 days follow the later of today and the old end. An end 20 days ahead gives 50 and
        // one 30 days ahead gives 60; an end today, or one 10 days past, gives 30.
        sub_iap::SavePurchase(today, 30);
        EXPECT_EQ(Prefs::get_int(KeyData::keyDayEndSubIAP), today + c.newEnd) << c.what;
        EXPECT_EQ(Prefs::get_int(KeyData::keyDayStartSubIAP), today) << c.what;
        EXPECT_FALSE(sub_iap::ClaimDue(today)) << "no claim on the day of a purchase: " << c.what;
    }
}

TEST_F(SubscriptionDays, TheClaimPaysOnceADayHoweverOftenItIsTapped) {
    // A start day before today is what makes the claim due; buying and claiming both move it to
    // today.
    Prefs::set_int(KeyData::keyDayStartSubIAP, today - 1);
    Prefs::set_int(KeyData::keyDayEndSubIAP, today + 5);
    auto& claim = Object::create("FormSubIAP").add<FormSubIAP>();
    claim.Open("5", "1500");
    claim.OnGet();
    claim.OnGet();  // the form is still up while it closes
    // The first tap moves the start day to today, so the second finds nothing due and the coins
    // stay at 300 instead of 600.
    EXPECT_EQ(VariableSystem::Coins(), 300);
    EXPECT_EQ(Prefs::get_int(KeyData::keyDayStartSubIAP), today);
    EXPECT_FALSE(sub_iap::ClaimDue(today));
    EXPECT_TRUE(sub_iap::ClaimDue(today + 1));
    // The end was set to today + 5, so the day after it has no claim, whatever the start day says.
    EXPECT_FALSE(sub_iap::ClaimDue(today + 6)) << "over";
}

TEST_F(PlayerFixture, MinutesBoughtInALevelFreeLivesAtOnce) {
    GrantUnlimitedMinutes(0);
    EXPECT_FALSE(VariableSystem::isLimitedTime);
    GrantUnlimitedMinutes(60);
    EXPECT_TRUE(VariableSystem::isLimitedTime) << "no map is loaded to set it";
}

struct Shop : PlayerFixture {
    Object& root = Object::create("FormShop");
    FormShop& shop = root.add<FormShop>();
    // While this is active the shop shows its first face. Hiding it gives the seven-pack face,
    // where item 3 also grants an hour.
    Object& less = Object::create("CoinLess", &root);
    Shop() {
        shop.Configure(CoinShop());
        shop.objCoinLess = Ref<Object>(less);
        VariableSystem::isRemoveAd(true);  // the hub sets it before it calls the shop
    }
};

TEST_F(Shop, EachPackGrantsItsEntryAndExtrasOnce) {
    const auto& coins = CoinShop().lstCoins;
    shop.PurchaseSuccess(7);
    EXPECT_EQ(VariableSystem::Coins(), coins[3]) << "item 7 pays entry 3";
    EXPECT_EQ(Prefs::get_int("Dragon"), 1);
    EXPECT_EQ(shop.lstItemRewardResult->size(), 2u);

    shop.PurchaseSuccess(3);  // from the first face, which shows no hour
    // Items 7 and 3 both pay entry 3, so after one of each the coins are twice that entry.
    EXPECT_EQ(VariableSystem::Coins(), 2 * coins[3]);
    EXPECT_FALSE(VariableSystem::isLimitedTime);
    less.set_active(false);
    shop.PurchaseSuccess(3);
    EXPECT_TRUE(VariableSystem::isLimitedTime) << "the seven-pack face's hour";
    EXPECT_EQ(shop.lstItemRewardResult->back().Value, "1 Hr");
    EXPECT_EQ(Prefs::get_int("Total_IAP"), 3);

    shop.isSale = true;
    // CoinsOf goes by the shop's own sale fields, which are set here after Configure. The separate
    // table below has the same 20 percent and supplies the expected amount.
    shop.prosale = 20;
    CoinShopTable sale;
    sale.isSale = true;
    sale.prosale = 20;
    EXPECT_EQ(shop.CoinsOf(0), sale.WithSale(coins[0]));
}

TEST_F(Shop, EveryPackIsMarkedInThePayHistoryAlsoWithoutATag) {
    auto& profile = Object::create("AnalyticsServer").add<AnalyticsServer>();
    shop.PurchaseSuccess(0);
    shop.PurchaseSuccess(8);  // the best deal has no tag of its own
    shop.PurchaseSuccess(FormShop::kSubscriptionItem);
    EXPECT_TRUE(profile.IsPayer());
    // Each purchase adds a dash and its tag, in order: item 0 gives -1$, item 8 has no tag and
    // leaves a bare dash, and the subscription gives -10$.
    EXPECT_EQ(profile.PaysIndex(), "-1$--10$");
    shop.PurchasePackUser(FormShop::kFreeUserItem);
    EXPECT_EQ(profile.PaysIndex(), "-1$--10$") << "gift packs are not in the history";
}

TEST_F(Shop, TheSubscriptionPaysItsCoinsAndItsDays) {
    const int today = sub_iap::Today();
    shop.PurchaseSuccess(FormShop::kSubscriptionItem);
    EXPECT_EQ(VariableSystem::Coins(), CoinShop().subscriptionCoins);
    EXPECT_EQ(Prefs::get_int(KeyData::keyDayEndSubIAP), today + 30);
    EXPECT_TRUE(VariableSystem::isLimitedTime);
}

TEST_F(Shop, TheSpendPackRowGrantsWhatItShowsAndIsBoughtOnce) {
    auto& pack = Object::create("SpendPack", &root).add<ItemPack>();
    pack.formShop = shop;
    shop.itemPack = pack;
    Prefs::set_int("keyOpenPackSpendUser", 1);  // offer 0, shown today by the special offer
    Prefs::set_int("ShowedInDaySpendPack_0", 1);
    // Hidden first, so finding it active afterwards shows that CheckPackSpendUser brought it up.
    pack.object().set_active(false);
    shop.CheckPackSpendUser();
    ASSERT_TRUE(pack.object().active_self());
    // Any count above zero would do: buying the rainbow boosters is expected to start it again
    // from 0.
    DataCache::dataUsingItemCache.timesUsingRainbow = 4;
    shop.PurchasePackUser(FormShop::kSpendPackItem);
    EXPECT_EQ(VariableSystem::Coins(), CoinShop().spendPacks[0].coins);
    EXPECT_EQ(Prefs::get_int("RainBow"), CoinShop().spendPacks[0].boosters);
    EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingRainbow, 0);
    EXPECT_EQ(Prefs::get_int("keyBoughtPackSpend_0"), 1);
    EXPECT_FALSE(pack.object().active_self());
    shop.CheckPackSpendUser();
    EXPECT_FALSE(pack.object().active_self()) << "bought: the row stays away";
}

// A level with its out-of-moves offer, its no-coin popup and its shop.
struct LevelWayBack : Shop {
    Object& level = Object::create("GamePlay");
    PreGameOver& offer = Object::create("PreGameOver").add<PreGameOver>();
    FormPopupNoCoin& noCoin = Object::create("FormPopupNoCoin").add<FormPopupNoCoin>();
    LevelWayBack() {
        // Set by hand and static, so the destructor empties it; otherwise the next test would find
        // this level still in place.
        GamePlay::Instance = level.add<GamePlay>();
        GamePlay::Instance->formPreGameOver = offer;
        // The two are linked both ways: the popup opens the shop through formShop, and the shop
        // reads the popup's tag through formNoCoin when it closes.
        shop.formNoCoin = noCoin;
        noCoin.formShop = shop;
    }
    ~LevelWayBack() override { GamePlay::Instance.reset(); }
};

TEST_F(LevelWayBack, ClosingTheNoCoinPopupReopensTheOfferThatSentThePlayer) {
    noCoin.strPopupOpen = "pregameover";
    noCoin.Open();
    noCoin.OnClickClose();
    EXPECT_TRUE(offer.isOpened) << "the offer closed itself to make way; the lost level needs it back";
    // The tag is used up with the return, so a later closing does not bring the offer back.
    EXPECT_EQ(noCoin.strPopupOpen, "default");
}

TEST_F(LevelWayBack, TheShopReopensTheOfferOnlyWhenItWasSentFromIt) {
    noCoin.strPopupOpen = "pregameover";
    noCoin.Open();
    noCoin._BuyClick();
    EXPECT_TRUE(shop.isOpened);
    EXPECT_FALSE(offer.isOpened) << "going to the shop keeps the tag for the shop";
    shop.Close();
    EXPECT_TRUE(offer.isOpened);
    EXPECT_EQ(noCoin.strPopupOpen, "default");

    offer.Close();
    run(1);
    shop.Open();
    shop.Close();
    // The first closing set the tag back to default, so this visit, which did not start from the
    // offer, leads back to nothing.
    EXPECT_FALSE(offer.isOpened);
}

struct BuyLives : PlayerFixture {
    FormPopupBuyLives& popup = Object::create("FormPopupBuyLives").add<FormPopupBuyLives>();
};

TEST_F(BuyLives, ARefillTakesItsPriceOnlyWhileLivesAreMissing) {
    // Exactly the price of one refill, so a single payment leaves 0.
    VariableSystem::Coins(350);
    VariableSystem::Heart(2);
    popup.Open();
    popup.BuyLives();
    EXPECT_EQ(VariableSystem::Coins(), 0);
    EXPECT_EQ(VariableSystem::Heart(), VariableSystem::maxOfHeart);

    // Coins enough for another refill, so it is the full lives that stop the second purchase and
    // not a lack of money.
    VariableSystem::Coins(1000);
    popup.BuyLives();  // a second tap while it closes, or the full face
    EXPECT_EQ(VariableSystem::Coins(), 1000);
}

}  // namespace
}  // namespace gb
