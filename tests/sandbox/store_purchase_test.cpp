// Purchases through the hub, the store adapter and the test store, across kills and relaunches.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "daily/ui_daily_challenge.h"
#include "data/player_fixture.h"
#include "map/map_controller.h"
#include "net/hx_fb_analytics.h"
#include "net/torvo.h"
#include "platform/core/object.h"
#include "platform/net/http.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "sandbox/record_file.h"
#include "sandbox/store_host.h"
#include "shop/form_all_pack.h"
#include "shop/form_pack_special.h"
#include "shop/form_shop.h"
#include "shop/hx_iap.h"
#include "shop/hx_interface.h"
#include "shop/item_shop.h"
#include "shop/price_labels.h"
#include "shop/ui_pack.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

// Follows purchases from the hub's PurchaseItem to the grant. After a run the test store is
// asking; the test answers with buy, cancel or decline, and a further run brings the report to the
// screen that grants it. The counting types swap a screen's grant for a tally, which shows the
// screen chosen without its goods. A purchase stays pending in the store's record file until it is
// granted and completed, and kill followed by launch replays that file against the saved player
// state. Where run is called therefore matters: without one between buy and kill, the report has
// not arrived.
struct CountingShop : FormShop {
    int failed = 0;
    std::vector<int> granted;
    void PurchaseSuccess(int id) override { granted.push_back(id); }
    void PurchaseFailed() override { ++failed; }
};

struct CountingPack : UIPack {
    int bought = 0;
    void BuySuccessful() override { ++bought; }
};

struct CountingAllPack : FormAllPack {
    std::vector<int> granted;
    void PurchaseSuccess(int id) override { granted.push_back(id); }
};

struct CountingChallengeOffer : UIDailyChallenge {
    int bought = 0;
    void PurchaseSuccessful(bool) override { ++bought; }
};

struct RecordedAttribution : Attribution {
    std::vector<std::pair<std::string, AttributionValues>> events;
    void log_event(const std::string& name, AttributionValues values) override { events.emplace_back(name, values); }
    void log_ad_revenue(const std::string&, int, double, const std::string&, AttributionValues) override {}
};

struct StorePurchases : testing::PlayerFixture {
    std::shared_ptr<testing::RecordedAnalytics> analytics = std::make_shared<testing::RecordedAnalytics>();
    // Made once per test and handed to each launch, so events from before and after a relaunch
    // gather in one list. A purchase reported twice would show there as a second event.
    std::shared_ptr<RecordedAttribution> attribution = std::make_shared<RecordedAttribution>();
    // Of this process alone: two runs of the suite at once must not share the store's file.
    fs::path folder = fs::temp_directory_path() / ("store-test-" + std::to_string(getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = folder / sandbox::TestStore::kFileName;
    std::shared_ptr<sandbox::TestStore> store;

    StorePurchases() {
        // A folder of the same name can be left from an earlier process with the same id; its
        // records would make launch start with old purchases.
        fs::remove_all(folder);
        fs::create_directories(folder);
        VariableSystem::Start();
        launch();
    }
    ~StorePurchases() override { fs::remove_all(folder); }

    // A start of the game: a fresh store on the same records, and the kept hub and adapter.
    void launch() {
        // A new store object on the same file: what the last one held only in memory is gone,
        // while a purchase in the records is still there to be reported.
        store = std::make_shared<sandbox::TestStore>(file, std::map<std::string, double>{{"vq.vipweekly", 4.99}});
        // Installed before the hub and the adapter are added, so they start against this store and
        // not the one of the previous launch.
        Services::install({.store = store, .analytics = analytics, .attribution = attribution});
        Object& kept = Object::create("Kept");
        kept.add<HX_Interface>();
        kept.add<HX_IAP>();
        // Besides starting the two objects, this gives a purchase left pending in the records the
        // time to be reported.
        run(0.1f);
    }
    // A kill: the run's objects go, the saved state and the store's records stay.
    void kill() {
        Loop::shut_down();
        // These references are static and outlive the loop's objects, so they are emptied by hand.
        // launch and open_map then make the objects that take their place.
        HX_Interface::Current.reset();
        MapController::instance.reset();
    }
    MapController& open_map() {
        MapController& map = Object::create("Map").add<MapController>();
        // The cover that the end of a purchase is expected to hide. Tests read its active state to
        // tell whether the map can be used again.
        map.objLoadingIap = Ref<Object>(Object::create("IapCover"));
        run(0.1f);
        return map;
    }
    // Reads the file again on each call, so it tells what would survive a kill at this moment, not
    // what the store object holds in memory. Records without a pending array count as zero.
    size_t pending() {
        sandbox::RecordFile records(file);
        const auto& list = records.records()["pending"];
        return list.is_array() ? list.size() : 0;
    }
    int coins() const { return VariableSystem::Coins(); }
    // The attribution service has heard of one purchase: the weekly VIP at its shared price, after the store's cut.
    void expect_one_weekly_vip_reported() const {
        // Checked first because the next lines index the list. A failed ASSERT here leaves this
        // helper only; the calling test goes on.
        ASSERT_EQ(attribution->events.size(), 1u);
        EXPECT_EQ(attribution->events[0].first, "af_purchase");
        // The revenue is 4.99 times 0.85, which is 4.2415. Values are compared as text, so the
        // number of digits has to match too.
        EXPECT_EQ(attribution->events[0].second, (AttributionValues{{"af_currency", "USD"},
                                                                    {"af_revenue", "4.2415"},
                                                                    {"af_quantity", "1"},
                                                                    {"af_content_id", "vq.vipweekly"}}));
    }
    // The map's coin shop with its spend-pack row, closed, as it is while the player looks at the map.
    FormShop& closed_shop(MapController& map) {
        Object& form = Object::create("FormShop");
        auto& shop = form.add<FormShop>();
        Object& row = Object::create("ItemPack", &form);
        shop.itemPack = Ref<ItemPack>(row.add<ItemPack>());
        // Closed after its parts are in place. The map still holds the shop, so a grant can go
        // through it while neither the form nor its row is shown.
        form.set_active(false);
        map.formShop = Ref<FormShop>(shop);
        return shop;
    }
};

TEST_F(StorePurchases, VipBoughtOnTheMapIsGrantedOnceAndCompleted) {
    MapController& map = open_map();
    const int before = coins();
    // Item 34 is sold as vq.vipweekly; its grant is 300 coins and the end of adverts.
    HX_Interface::Current->PurchaseItem(34);
    run(0.1f);
    ASSERT_EQ(store->asking(), "vq.vipweekly");
    store->buy();
    run(0.1f);
    EXPECT_EQ(coins(), before + 300);
    EXPECT_TRUE(VariableSystem::IsSubcriptionRemoveAds());
    EXPECT_TRUE(VariableSystem::isRemoveAd());
    EXPECT_FALSE(map.objLoadingIap->active_self());
    EXPECT_EQ(pending(), 0u);
    // The next start reports nothing again.
    kill();
    launch();
    open_map();
    // A purchase left pending would be granted again at this start and make it 600 more than
    // before.
    EXPECT_EQ(coins(), before + 300);
}

TEST_F(StorePurchases, CancelledOrDeclinedChangesNothingAndLeavesTheScreenUsable) {
    // Pointers to member functions, so one body covers both answers and holds them to the same
    // result.
    for (auto answer : {&sandbox::TestStore::cancel, &sandbox::TestStore::decline}) {
        MapController& map = open_map();
        // Shown by hand, so finding it hidden further down proves that the answer took it away.
        map.objLoadingIap->set_active(true);
        const int before = coins();
        HX_Interface::Current->PurchaseItem(34);
        run(0.1f);
        ((*store).*answer)();
        run(0.1f);
        EXPECT_EQ(coins(), before);
        EXPECT_FALSE(VariableSystem::isRemoveAd());
        EXPECT_FALSE(map.objLoadingIap->active_self());
        EXPECT_FALSE(store->asking());
        // The next turn opens a map of its own. As in kill, the static reference is emptied
        // separately from the object.
        Object::destroy(map.object());
        MapController::instance.reset();
        run(0.1f);
    }
}

TEST_F(StorePurchases, APaymentKilledBeforeItsGrantIsGrantedAndReportedOnceAfterTheRelaunch) {
    open_map();
    const int before = coins();
    HX_Interface::Current->PurchaseItem(34);
    run(0.1f);
    store->buy();  // bought; the game is killed before the report arrives
    kill();
    EXPECT_EQ(pending(), 1u);

    launch();  // on the menu: nothing can grant the tier, so the report is held, not failed
    EXPECT_EQ(coins(), before);
    ASSERT_EQ(HX_Interface::Current->heldPurchases.size(), 1u);
    // The report has arrived, yet the purchase is not completed at the store before its goods are
    // granted. Another kill at this point would leave it to be reported again.
    EXPECT_EQ(pending(), 1u);
    EXPECT_TRUE(attribution->events.empty()) << "nothing is granted yet";

    open_map();  // the map grants it as soon as it is loaded
    EXPECT_EQ(coins(), before + 300);
    EXPECT_TRUE(HX_Interface::Current->heldPurchases.empty());
    EXPECT_EQ(pending(), 0u);
    expect_one_weekly_vip_reported();

    kill();
    launch();
    open_map();
    EXPECT_EQ(coins(), before + 300);
    // The list has run through all three launches of this test, so a size of one rules out a
    // second report in any of them.
    EXPECT_EQ(attribution->events.size(), 1u);
}

TEST_F(StorePurchases, AReportRepeatedAfterItsGrantWasSavedIsCompletedWithoutASecondGrant) {
    open_map();
    const int before = coins();
    HX_Interface::Current->PurchaseItem(34);
    run(0.1f);
    store->buy();
    // Loaded between the payment and the run that grants it, so this copy holds the purchase as
    // pending. The completion that follows goes to the file and leaves the copy as it is.
    sandbox::RecordFile records(file);  // the store's records with the purchase not yet completed
    run(0.1f);
    EXPECT_EQ(coins(), before + 300);
    // Killed after the grant was saved but before the store heard of the completion.
    records.save();
    kill();
    launch();
    open_map();
    // Still 300 more and not 600: the repeated report is recognised as already granted. It is
    // completed all the same, which brings pending to zero.
    EXPECT_EQ(coins(), before + 300);
    EXPECT_EQ(pending(), 0u);
}

TEST_F(StorePurchases, APackPaidAndKilledIsGrantedOnTheMapAsItsOwnPackNotThePopupShown) {
    open_map();
    HX_Interface::Current->PurchaseItem(10);
    run(0.1f);
    store->buy();  // the island pack, bought; the game is killed before the report arrives
    kill();

    launch();
    MapController& map = open_map();
    auto& packs = Object::create("AllPacks").add<CountingAllPack>();
    auto& popup = Object::create("Pack").add<CountingPack>();
    popup.type = PACK::Sea;  // the pack popup open on the map sells another pack
    popup.Open();
    map.UIPack = Ref<UIPack>(popup);
    map.formAllPack = Ref<FormAllPack>(packs);
    // The map has been open without its pack forms until now. This run finds formAllPack set and
    // hands it the held purchase, under the id that was bought and not the type of the open popup.
    run(0.1f);
    EXPECT_EQ(packs.granted, std::vector<int>{10});
    EXPECT_EQ(popup.bought, 0);
    EXPECT_TRUE(HX_Interface::Current->heldPurchases.empty());
    EXPECT_EQ(pending(), 0u);
}

TEST_F(StorePurchases, AChallengeOfferPaidForAnotherRequestIsGrantedAtTheNextPressWithoutAskingAgain) {
    MapController& map = open_map();
    auto& offer = Object::create("Challenge").add<CountingChallengeOffer>();
    // The offer's purchase was approved late: another request is pending by the time it arrives.
    HX_Interface::Current->PurchaseItem(31);
    run(0.1f);
    store->buy();
    // Overwrites the hub's current request by hand, so the report for item 31 arrives while item
    // 34 is the one asked for.
    HX_Interface::Current->ItemId = 34;
    map.uiDailyChallenge = Ref<UIDailyChallenge>(offer);
    run(0.1f);
    EXPECT_EQ(offer.bought, 0) << "its goods are a play of the challenge, which waits for the player";
    EXPECT_EQ(pending(), 1u);

    // Asking for 31 again finds its payment still waiting. The grant uses up that payment instead
    // of opening the store, so the player does not pay twice.
    HX_Interface::Current->PurchaseItem(31);
    run(0.1f);
    EXPECT_FALSE(store->asking());
    EXPECT_EQ(offer.bought, 1);
    EXPECT_EQ(pending(), 0u);
}

TEST_F(StorePurchases, ASpendPackAnsweredAfterItsPopupClosedGrantsTheOfferShown) {
    VariableSystem::LevelMax(30);
    MapController& map = open_map();
    closed_shop(map);
    auto& popup = Object::create("FormPackSpecial").add<FormPackSpecial>();
    map.formpackSpecial = Ref<FormPackSpecial>(popup);
    // The key holds the offer's index plus one: 4 opens offer 3, which is why the mark checked at
    // the end is keyBoughtPackSpend_3.
    Prefs::set_int(FormPackSpecial::kKeyOpen, 4);  // the sea god's offer
    ASSERT_TRUE(popup.Init());
    popup.IapItems(FormPackSpecial::kSpendPackItem);
    run(0.1f);
    popup.Close();  // the player leaves before the store answers
    run(0.5f);
    const int before = coins();
    store->buy();
    run(0.1f);
    EXPECT_EQ(coins(), before + 3000);
    EXPECT_EQ(VariableSystem::GetBoosterNumber(BoostType::Dragon), 5);
    EXPECT_EQ(VariableSystem::GetBoosterNumber(BoostType::RainBow), 0);
    EXPECT_EQ(Prefs::get_int("keyBoughtPackSpend_3"), 1);
    // Offer 0 is the one that grants RainBow. Its mark and that booster staying at zero show that
    // the grant did not fall back to the first offer once the popup was closed.
    EXPECT_EQ(Prefs::get_int("keyBoughtPackSpend_0"), 0);
}

TEST_F(StorePurchases, APurchaseGrantedThroughAClosedShopIsStillReportedToTheGameServer) {
    LocalizationManager::GetOrCreate();
    std::vector<std::string> scripts;
    // Keeps what follows the last slash, so an address ending in /updatelogiap.php is stored as
    // updatelogiap.php. The observer holds a reference to the local list and must not stay set
    // after this test.
    Http::set_observer(
        [&scripts](const HttpRequest& request) { scripts.push_back(request.url.substr(request.url.rfind('/') + 1)); });
    // Requests to this host get an empty 200 reply, so the purchase log needs no network.
    Http::serve_locally(std::string(Torvo::kLocalHost), [](const HttpRequest&) { return HttpReply{.status = 200}; });
    MapController& map = open_map();
    closed_shop(map);
    HX_Interface::Current->PurchaseItem(2);
    run(0.1f);
    store->buy();
    run(0.5f);
    Http::reset();
    EXPECT_NE(std::ranges::find(scripts, "updatelogiap.php"), scripts.end());
    EXPECT_NE(std::ranges::find(scripts, "updatetypeuser.php"), scripts.end());
}

TEST_F(StorePurchases, ItemsWithoutAGrantFailAtOnceWithoutTheStore) {
    MapController& map = open_map();
    auto& shop = Object::create("Shop").add<CountingShop>();
    map.formShop = Ref<FormShop>(shop);
    // Developer mode otherwise grants a request at once, so the items are tried in both modes:
    // neither may grant them.
    for (bool developer : {false, true}) {
        VariableSystem::devMode = developer;
        for (int item : {18, -26, -1, -2}) {
            const int failed = shop.failed;
            HX_Interface::Current->PurchaseItem(item);
            // Compared before any run, because the failure has to come from within PurchaseItem.
            // The tally keeps growing over the eight turns, hence the count taken just before
            // each.
            EXPECT_EQ(shop.failed, failed + 1) << item;
            run(0.1f);
            EXPECT_FALSE(store->asking()) << item;
        }
    }
    VariableSystem::devMode = false;
    EXPECT_TRUE(shop.granted.empty());
    EXPECT_FALSE(VariableSystem::isRemoveAd());
}

TEST_F(StorePurchases, ShopItemsAreGrantedAsTheirPendingItemAndOnlyItemTwoLeavesAdvertsOn) {
    MapController& map = open_map();
    auto& shop = Object::create("Shop").add<CountingShop>();
    map.formShop = Ref<FormShop>(shop);
    // Item 2 has to come first: adverts that item 3 has turned off stay off, and the check for
    // item 2 would then fail.
    for (int item : {2, 3, 7}) {
        HX_Interface::Current->PurchaseItem(item);
        run(0.1f);
        // Items 3 and 7 are both sold as vq.pack4, so the product alone cannot tell them apart.
        // The grant has to go by the item the hub has pending.
        ASSERT_EQ(store->asking(), item == 2 ? "vq.pack3" : "vq.pack4");
        store->buy();
        run(0.1f);
        EXPECT_EQ(VariableSystem::isRemoveAd(), item != 2) << item;
    }
    EXPECT_EQ(shop.granted, (std::vector<int>{2, 3, 7}));
    EXPECT_EQ(pending(), 0u);
}

TEST_F(StorePurchases, ASuccessIsReportedToAttributionWithTheSharedPrice) {
    open_map();
    HX_Interface::Current->PurchaseItem(34);
    run(0.1f);
    store->buy();
    run(0.1f);
    expect_one_weekly_vip_reported();
}

TEST_F(StorePurchases, EveryTenthCountedRequestIsLoggedAndAnUnsoldIdIsNotCounted) {
    // The hub's events reach analytics once its client has passed the start-up check.
    Object::create("analytics").add<HX_FB_Analytics>().isActive = true;
    HX_Interface::Current->PurchaseItem(99);
    EXPECT_EQ(VariableSystem::NumberClickPackShop(), 0);
    // In developer mode each request is granted at once, and still counted.
    VariableSystem::devMode = true;
    // The 10th and 20th of these requests are logged, and the name ends in the count divided by
    // ten: 10 gives _1 and 20 gives _2. No run is needed between them.
    for (int i = 0; i < 20; ++i) HX_Interface::Current->PurchaseItem(27);
    VariableSystem::devMode = false;
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Ad_ClickShopCoin_10_1", "Ad_ClickShopCoin_10_2"}));
    EXPECT_FALSE(store->asking());
}

TEST_F(StorePurchases, RestoringWithoutTheStoresSupportFailsAtOnce) {
    MapController& map = open_map();
    auto& shop = Object::create("Shop").add<CountingShop>();
    map.formShop = Ref<FormShop>(shop);
    HX_Interface::Current->RestorePurchase();
    EXPECT_EQ(shop.failed, 1);
}

TEST_F(StorePurchases, PriceLabelsShowTheTableUntilTheStoreHasGivenItsOwn) {
    EXPECT_EQ(HX_IAP::current->Localized("vq.vipweekly"), "$4.99");
    EXPECT_EQ(HX_IAP::current->Localized("vq.combo"), "$0.99");  // the store's price replaced the table's
    EXPECT_EQ(HX_IAP::current->Localized("no.such"), "");
    Object& label = Object::create("Price");
    Text& text = label.add<Text>();
    // Inactive while the component is added and given its product, so it already knows the id when
    // it is first enabled.
    label.set_active(false);
    auto& price = label.add<LocalizePrice>();
    price.idProduct = "vq.combo";
    label.set_active(true);
    run(0.05f);
    EXPECT_EQ(text.text(), "$0.99");
}

}  // namespace
}  // namespace gb
