// The pack offers: the pack table's checks, the timed pack's grant and its countdown on a new day, the spend pack's
// daily showing and grant, and the all-packs screen's grants.

#include <gtest/gtest.h>

#include "data/data_cache.h"
#include "data/design/table_field.h"
#include "data/key_data.h"
#include "data/player_fixture.h"
#include "data/saved_forms.h"
#include "level/game_play.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "shop/form_all_pack.h"
#include "shop/form_pack_special.h"
#include "shop/packs/gift_pack.h"
#include "shop/ui_pack.h"
#include "shop/ui_pack_face.h"
#include "shop/ui_pack_on_map.h"
#include "ui/timers/count_down_times.h"

namespace gb {
namespace {

// Pack offers are tested from the table to the grant. The table tests parse JSON against this
// product list, which holds the ids a price key may name. The popup and screen tests then buy a
// pack and compare coins, booster stocks, minutes of unlimited lives and the result lines with the
// expected goods. Coins and stocks live in VariableSystem, and days and purchases in saved keys,
// so tests that buy more than once take the coin count afresh before each purchase.
const std::vector<std::string> kProducts{"vq.starterpack", "vq.greatpack", "vq.superpack", "special_giftpack",
                                         "vq.pack3"};

// Builds a table around the given packs, with the one key text repeated to fill both price lists
// to eight entries. With the defaults the lists hold no fault, so an error can come only from the
// packs; a bad key makes all eight wrong, and the first, at index 0, is the one reported.
std::string table_json(const std::string& packs, const std::string& keys = R"("vq.starterpack")") {
    std::string eight = keys;
    for (int i = 1; i < 8; ++i) eight += "," + keys;
    return R"({"GiftPacks": [)" + packs + R"(], "keyPackPrices": [)" + eight + R"(], "keyPackOldPrices": [)" + eight +
           "]}";
}

TEST(PackTable, TheShippedTableMatchesTheAllPacksScreen) {
    const PackTable& table = PackTable::Shipped();
    ASSERT_EQ(table.GiftPacks.size(), 3u);
    struct Expected {
        PACK type;
        int coins;
        float hours;
        int each;
    };
    for (const Expected& e :
         {Expected{PACK::Island, 550, 0, 1}, Expected{PACK::Sea, 3200, 3, 4}, Expected{PACK::Ocean, 5000, 6, 9}}) {
        // A pack's row is its PACK value less one, so the values of these three must run from 1 to
        // 3.
        const GiftPack& pack = table.GiftPacks[static_cast<size_t>(e.type) - 1];
        EXPECT_EQ(pack.Type, e.type);
        EXPECT_EQ(pack.Coin, e.coins);
        EXPECT_EQ(pack.HeartTime, e.hours);
        ASSERT_EQ(pack.Gifts.size(), 4u);
        for (const GiftBooster& gift : pack.Gifts) EXPECT_EQ(gift.NumberBooster, e.each);
    }
    EXPECT_EQ(table.keyPackPrices.size(), 8u);
    EXPECT_EQ(table.keyPackOldPrices.size(), 8u);
}

TEST(PackTable, AFaultNamesItsField) {
    const std::string island = R"({"Type": "Island", "Coin": 5, "HeartTime": 0, "Gifts": []})";
    struct Case {
        std::string json, field;
    };
    // A repeated type is reported at its second entry: Island twice gives GiftPacks[1].Type. A
    // price list of the wrong length is reported by the list's name without an index, as in the
    // last case.
    const std::vector<Case> cases{
        {table_json(island + "," + island), "GiftPacks[1].Type"},
        {table_json(R"({"Type": "Island", "Coin": 5, "HeartTime": 0, "Gifts": [{"Type": "Dragon", "Number": 1},
                       {"Type": "Dragon", "Number": 2}]})"),
         "GiftPacks[0].Gifts[1].Type"},
        {table_json(R"({"Type": "Island", "Coin": -1, "HeartTime": 0, "Gifts": []})"), "GiftPacks[0].Coin"},
        {table_json(R"({"Type": "Island", "Coin": 1, "HeartTime": -2, "Gifts": []})"), "GiftPacks[0].HeartTime"},
        {table_json(R"({"Type": "Lagoon", "Coin": 1, "HeartTime": 0, "Gifts": []})"), "GiftPacks[0].Type"},
        {table_json(island, R"("vq.nosuchpack")"), "keyPackPrices[0]"},
        {R"({"GiftPacks": [], "keyPackPrices": ["vq.pack3"], "keyPackOldPrices": []})", "keyPackPrices"},
    };
    for (const Case& c : cases) {
        try {
            PackTable::Parse(c.json, kProducts);
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const TableError& error) {
            // Only the field's path has to appear in the message, so the rest of the wording may
            // change freely.
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

struct Packs : testing::PlayerFixture {
    // Level 30 lies above the spend pack's limit of 23, so SpendPacks tests start with that
    // condition met.
    Packs() {
        VariableSystem::Start();
        VariableSystem::LevelMax(30);
    }
    static int stock(BoostType type) { return VariableSystem::GetBoosterNumber(type); }
    // Gives 0 when no end is saved. The cast drops any part of a minute, so an exact count such as
    // 180 holds only if no game time passes between the grant and this call.
    static int minutes_of_unlimited_lives() {
        const auto end = saved::GetDate(KeyData::keyUnlimitedTime);
        if (!end) return 0;
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::minutes>(*end - VariableSystem::GetNow()).count());
    }
    // Joins each line's type name and value, such as "Gold 3200". Comparing the whole list checks
    // the order of the lines as well as their content.
    static std::vector<std::string> texts(const RewardLines& lines) {
        std::vector<std::string> all;
        for (const auto& line : *lines) all.push_back(std::string(BoostTypeName(line.Type)) + " " + line.Value);
        return all;
    }
    UIPack& pack_popup() {
        UIPack& pack = Object::create("UIPack").add<UIPack>();
        pack.GiftPacks = PackTable::Shipped().GiftPacks;
        return pack;
    }
};

TEST_F(Packs, TheSeaPackGrantsItsGoodsOnceAndIsNeverDrawnAgain) {
    UIPack& pack = pack_popup();
    pack.Init(PACK::Sea, 60);
    const int coins = VariableSystem::Coins();
    pack.BuySuccessful();
    EXPECT_EQ(VariableSystem::Coins(), coins + 3200);
    for (BoostType type : {BoostType::ShowMoreWay, BoostType::RainBow, BoostType::ThreeBallShow, BoostType::Dragon})
        EXPECT_EQ(stock(type), 4) << BoostTypeName(type);
    // This is read before the frames below run, since time passing there would lower the count.
    EXPECT_EQ(minutes_of_unlimited_lives(), 180);
    EXPECT_EQ(texts(pack.lstItemRewardResult),
              (std::vector<std::string>{"Gold 3200", "UnLimitTimePlay 3 Hr", "ShowMoreWay 4", "RainBow 4",
                                        "ThreeBallShow 4", "Dragon 4"}));
    EXPECT_TRUE(VariableSystem::CheckPackBought(PACK::Sea));
    // The closing stores the day the offer went away.
    run(UIPack::kOffSeconds + 0.1f);
    EXPECT_EQ(VariableSystem::DayOfYearPack(), VariableSystem::DayOfYear());
    EXPECT_FALSE(pack.object().active_self());
    // With Island marked as bought too and Sea just bought, Ocean is the only pack left, which
    // makes the random draw certain.
    VariableSystem::IslandPack(1);
    EXPECT_EQ(VariableSystem::RandomNormalPack(), PACK::Ocean);
}

TEST_F(Packs, HalfHoursAreGrantedAsMinutesAndAPackWithoutHoursShowsNoHoursLine) {
    UIPack& pack = pack_popup();
    // Island's 1.5 hours become 90 minutes and are shown as "1.5 Hr". Sea leaves HeartTime at its
    // default, so it must show no hours line.
    pack.GiftPacks = {{.Type = PACK::Island, .Coin = 10, .HeartTime = 1.5f}, {.Type = PACK::Sea, .Coin = 20}};
    pack.Init(PACK::Island, 60);
    pack.BuySuccessful();
    EXPECT_EQ(minutes_of_unlimited_lives(), 90);
    EXPECT_EQ(texts(pack.lstItemRewardResult),
              (std::vector<std::string>{"Gold 10", "UnLimitTimePlay 1.5 Hr", "RemoveAds BONUS"}));
    pack.Init(PACK::Sea, 60);
    pack.BuySuccessful();
    // The same popup has already sold Island, so this also checks that each purchase starts its
    // result list anew.
    EXPECT_EQ(texts(pack.lstItemRewardResult), std::vector<std::string>{"Gold 20"});
}

// Minutes bought inside a level count at once there, so that a replay in that time costs no life.
TEST_F(Packs, HoursBoughtInALevelMakeTheLivesUnlimitedThere) {
    Object& scene = Object::create("GamePlay");
    GamePlay::Instance = Ref<GamePlay>(scene.add<GamePlay>());
    UIPack& pack = pack_popup();
    pack.Init(PACK::Ocean, 60);
    pack.BuySuccessful();
    EXPECT_TRUE(VariableSystem::isLimitedTime);
    // Instance is shared by the whole program, so it is cleared here to keep later tests from
    // running as if inside a level.
    GamePlay::Instance.reset();
}

// A new day whose countdown ran out yesterday: the new offer's countdown starts before the popup opens, so the
// button stays up beside it.
TEST_F(Packs, ANewOfferKeepsItsButtonWhenYesterdaysCountdownIsOver) {
    UIPack& pack = pack_popup();
    Object& root = Object::create("UIPackOnMap");
    auto& button = root.add<UIPackOnMap>();
    button.UIPack = Ref<UIPack>(pack);
    auto& countdown = root.add<CountDownTimes>();
    // The countdown lasts 60 minutes, so the 25 hours below both end it and reach the next day.
    countdown.countDowns.push_back({.keyName = "CountDownTimePack", .type = Times::Minutes, .initTime = 60});
    button.countDown = countdown;
    button.Init(PACK::Sea, 60, true);
    run(0.5f);
    away(std::chrono::hours(25));
    // With false, Init doesn't restart the countdown, so the one that ran out hides the button
    // once frames run.
    button.Init(PACK::Ocean, 60, false);
    run(0.5f);
    EXPECT_FALSE(root.active_self()) << "yesterday's offer is over";

    button.Init(PACK::Ocean, 60, true);
    EXPECT_TRUE(root.active_self());
    EXPECT_TRUE(pack.isOpened);
    // The button was hidden by a running frame above, not by Init itself, so its state right after
    // Init isn't enough; frames must pass before the second check.
    run(0.5f);
    EXPECT_TRUE(root.active_self());
    EXPECT_FALSE(countdown.GetDoneWithIndex(0));
}

struct SpendPacks : Packs {
    // The popup is made after the Packs constructor has run, so the player's state is set up
    // before the form exists.
    FormPackSpecial& popup = make();
    static FormPackSpecial& make() {
        auto& form = Object::create("FormPackSpecial").add<FormPackSpecial>();
        // Init switches the gift pictures on and off, so every slot needs an object of its own.
        for (auto& gift : form.lstImgGift) gift = Ref<Object>(Object::create("Gift"));
        return form;
    }
};

TEST_F(SpendPacks, InitOpensADueOfferOnceADayAndSaysWhetherItOpened) {
    struct Case {
        const char* name;
        int levelMax, pending, bought, showed;
        bool opens;
    };
    // Each of the first four cases breaks one condition and the last meets them all. The due case
    // must stay last, because the popup is shared by the rounds and would still be open in a later
    // one.
    for (const Case& c : {Case{"below level 23", 22, 2, 0, 0, false}, Case{"none pending", 30, 0, 0, 0, false},
                          Case{"bought today", 30, 2, 1, 0, false}, Case{"shown today", 30, 2, 0, 1, false},
                          Case{"due", 30, 2, 0, 0, true}}) {
        VariableSystem::LevelMax(c.levelMax);
        // The pending number is the offer's index plus one, with 0 for none: 2 means offer 1,
        // hence the keys ending in _1 and the picture at index 1.
        Prefs::set_int(FormPackSpecial::kKeyOpen, c.pending);
        Prefs::set_int("keyBoughtPackSpend_1", c.bought);
        Prefs::set_int("ShowedInDaySpendPack_1", c.showed);
        EXPECT_EQ(popup.Init(), c.opens) << c.name;
        EXPECT_EQ(popup.isOpened, c.opens) << c.name;
        if (c.opens) {
            EXPECT_TRUE(popup.lstImgGift[1]->active_self());
            EXPECT_FALSE(popup.lstImgGift[0]->active_self());
            // The first Init stored today's showing, and that alone must stop the second.
            EXPECT_FALSE(popup.Init()) << "a second showing the same day";
        }
    }
}

TEST_F(SpendPacks, ThePoseidonOfferGrantsItsCoinsAndBoostersAndClearsItsCounter) {
    DataCache::dataUsingItemCache.timesUsingGodSea = 2;
    // Pending 4 selects offer 3, which is why the purchase is recorded under keyBoughtPackSpend_3
    // below.
    Prefs::set_int(FormPackSpecial::kKeyOpen, 4);
    ASSERT_TRUE(popup.Init());
    const int coins = VariableSystem::Coins();
    popup.PurchaseSuccessful(FormPackSpecial::kSpendPackItem);
    EXPECT_EQ(VariableSystem::Coins(), coins + 3000);
    EXPECT_EQ(stock(BoostType::Dragon), 5);
    EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingGodSea, 0);
    EXPECT_EQ(Prefs::get_int(FormPackSpecial::kKeyOpen), 0);
    EXPECT_EQ(Prefs::get_int("keyBoughtPackSpend_3"), 1);
    EXPECT_EQ(Prefs::get_int("Total_IAP"), 1);
    EXPECT_EQ(texts(popup.lstItemRewardResult), (std::vector<std::string>{"Gold 3000", "Dragon 5"}));
}

TEST_F(SpendPacks, TheFreeUserPackGrantsCoinsAnHourAndTwoOfEachBooster) {
    // Init isn't called first: this item's goods don't depend on a pending offer.
    popup.PurchaseSuccessful(FormPackSpecial::kFreeUserItem);
    EXPECT_EQ(Prefs::get_int("BoughtPackFreeUser"), 1);
    EXPECT_EQ(minutes_of_unlimited_lives(), 60);
    EXPECT_EQ(texts(popup.lstItemRewardResult),
              (std::vector<std::string>{"Gold 1500", "UnLimitTimePlay 1 Hr", "Dragon 2", "ShowMoreWay 2", "RainBow 2",
                                        "ThreeBallShow 2"}));
}

TEST_F(Packs, TheAllPacksScreenGrantsEachItemsGoodsInItsOrder) {
    struct Case {
        int item;
        std::vector<std::string> lines;
        int coins, minutes;
    };
    // Items 10 to 12 list the boosters before the coins, the reverse of the pack popup, while 13
    // starts with the coins. Item 27 has no goods, and running it after 14 shows that an unknown
    // item also empties the list.
    const std::vector<Case> cases{
        {10, {"ShowMoreWay 1", "RainBow 1", "ThreeBallShow 1", "Dragon 1", "Gold 550"}, 550, 0},
        {11,
         {"ShowMoreWay 4", "RainBow 4", "ThreeBallShow 4", "Dragon 4", "Gold 3200", "UnLimitTimePlay 3 Hr"},
         3200,
         180},
        {12,
         {"ShowMoreWay 9", "RainBow 9", "ThreeBallShow 9", "Dragon 9", "Gold 5000", "UnLimitTimePlay 6 Hr"},
         5000,
         360},
        {13,
         {"Gold 1500", "UnLimitTimePlay 1 Hr", "Dragon 2", "ShowMoreWay 2", "RainBow 2", "ThreeBallShow 2"},
         1500,
         60},
        {14, {"ShowMoreWay 15", "Gold 3500"}, 3500, 0},
        {27, {}, 0, 0},
    };
    auto& screen = Object::create("FormAllPack").add<FormAllPack>();
    screen.GiftPacks = PackTable::Shipped().GiftPacks;
    for (const Case& c : cases) {
        // Without this, the hour from item 13 would still be counted for item 14, which grants
        // none.
        Prefs::erase(KeyData::keyUnlimitedTime);
        const int coins = VariableSystem::Coins();
        screen.PurchaseSuccess(c.item);
        EXPECT_EQ(texts(screen.lstItemRewardResult), c.lines) << c.item;
        EXPECT_EQ(VariableSystem::Coins(), coins + c.coins) << c.item;
        EXPECT_EQ(minutes_of_unlimited_lives(), c.minutes) << c.item;
    }
}

}  // namespace
}  // namespace gb
