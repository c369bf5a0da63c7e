// The launch cover, the back key, the product table and the reported price.

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "platform/core/loop.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "shop/hx_iap.h"
#include "shop/hx_interface.h"
#include "shop/hx_keep_objects.h"
#include "shop/id_product.h"
#include "shop/loading_manager.h"

namespace gb {
namespace {

// Start-up behaviour is checked by running frames and by calling the product table and price
// functions directly. Every StartUp test owns a hub, whose isJustLaunch tells the first cover from
// later ones; a cover clears it, so a test that wants another launch must set it again. The scene,
// input and quit hooks used for the back key outlive a test and have to be undone at its end.
struct StartUp : testing::PlayerFixture {
    HX_Interface& hub = Object::create("Hub").add<HX_Interface>();

    // Seconds until the cover has hidden itself.
    float cover_seconds() {
        Object& cover = Object::create("Cover");
        cover.add<LoadingManager>();
        float t = 0;
        // The limit of 20 seconds ends the loop for a cover that never hides, so the test fails
        // instead of hanging.
        for (; cover.active_self() && t < 20; t += kFrame) frame();
        return t;
    }
};

TEST_F(StartUp, TheLaunchCoverStaysEightSecondsWithAdvertsAndALaterOneGoesAtOnce) {
    EXPECT_NEAR(cover_seconds(), LoadingManager::kLaunchSeconds + LoadingManager::kAfterAdvertSeconds, 0.05f);
    EXPECT_FALSE(hub.isJustLaunch);
    EXPECT_NEAR(cover_seconds(), LoadingManager::kShortSeconds, 0.05f);
}

TEST_F(StartUp, AnAdFreePlayerWaitsOnlyForTheAdvertRequestAtLaunch) {
    using Setter = void (*)(bool);
    // The cast picks the overload that takes a bool. Both flags are cleared in every round, so the
    // second one is tested without help from the first.
    for (Setter set : {Setter(&VariableSystem::isRemoveAd), Setter(&VariableSystem::IsSubcriptionRemoveAds)}) {
        VariableSystem::isRemoveAd(false);
        VariableSystem::IsSubcriptionRemoveAds(false);
        hub.isJustLaunch = true;
        set(true);
        EXPECT_NEAR(cover_seconds(), LoadingManager::kShortSeconds + LoadingManager::kAfterAdvertSeconds, 0.05f);
        EXPECT_FALSE(hub.isJustLaunch);
    }
}

TEST_F(StartUp, TheBackKeyQuitsFromTheMenuOnly) {
    Scenes::add("menuNew", [](Scene&) {});
    Scenes::add("MapNew", [](Scene&) {});
    // Fed keys reach the game through this input step, so it must be registered before the first
    // key and removed at the end.
    Loop::add_system(Loop::Stage::Input, "input", &Input::begin_frame);
    int quits = 0;
    HX_KeepObjects::quitApplication = [&] { ++quits; };
    Scenes::load("MapNew");
    frame();
    Object::create("Kept").add<HX_KeepObjects>();
    frame();
    // The count runs on across both scenes: MapNew must leave it at 0, then menuNew raises it to
    // 1. The keeper is created once and has to live through both loads.
    for (const char* scene : {"MapNew", "menuNew"}) {
        Scenes::load(scene);
        frame();
        Input::feed_key("Escape", true);
        frame();
        // The key is released so that the next round's press counts as a new one.
        Input::feed_key("Escape", false);
        frame();
        EXPECT_EQ(quits, std::string_view(scene) == "menuNew" ? 1 : 0) << scene;
    }
    // The callback holds a reference to the local counter, so it must be dropped before the test
    // returns.
    HX_KeepObjects::quitApplication = {};
    Loop::remove_system("input");
}

TEST(ProductTable, TheShippedTableHoldsEveryProductTheHubSells) {
    const auto table = LoadProductTable();
    for (const char* id :
         {"vq.pack1", "vq.pack4", "vq.pack7", "vq.bestdeal", "vq.combo", "vq.starterpack", "freeuser_giftpack",
          "special_giftpack", "vq.sub_coins", "vq.dailychallenge", "vq_5bubbles", "vq_12bubbles", "vq.vipweekly"}) {
        bool found = false;
        for (const IdProduct& p : table) found = found || p.idProd == id;
        EXPECT_TRUE(found) << id;
    }
}

TEST(ProductTable, AWrongTableNamesTheFieldAtFault) {
    // The error must match in full. A wrong or absent value is named by its path, and a repeated
    // idProd is reported at the second entry.
    const std::pair<const char*, const char*> kCases[] = {
        {"[]", "not a JSON object"},
        {R"({"products": {}})", "products"},
        {R"({"products": [{"idProd": "a", "idAndroid": "a", "idIOS": "a", "price": "$1", "type": 3}]})",
         "products[0].type"},
        {R"({"products": [{"idProd": "a", "idIOS": "a", "price": "$1", "type": 0}]})", "products[0].idAndroid"},
        {R"({"products": [{"idProd": "a", "idAndroid": "a", "idIOS": "a", "price": "$1", "type": 0},
                          {"idProd": "a", "idAndroid": "b", "idIOS": "b", "price": "$1", "type": 0}]})",
         "products[1].idProd (repeated)"},
    };
    for (const auto& [text, field] : kCases) {
        std::string error;
        EXPECT_FALSE(ParseProductTable(text, error)) << text;
        EXPECT_EQ(error, field) << text;
    }
}

TEST(ReportedPrice, IsTheLocalPriceAsReadBackTimesTheShare) {
    // The share is 0.85: 0.99 gives 0.8415 and 10 gives 8.5, written without trailing zeros.
    EXPECT_EQ(HX_IAP::ReportedPrice(0.99), "0.8415");
    EXPECT_EQ(HX_IAP::ReportedPrice(10), "8.5");
    EXPECT_EQ(HX_IAP::ReportedPrice(0), "0");
}

}  // namespace
}  // namespace gb
