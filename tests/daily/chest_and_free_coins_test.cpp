// The all-missions chest goes 2, 5, 7 within a day; the free coins' cooldown survives closing and a damaged save;
// both screens share the game as one post.

#include <gtest/gtest.h>

#include "daily/form_mission.h"
#include "daily/free_coins/form_free_coin.h"
#include "data/data_cache.h"
#include "data/player_fixture.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/ui/text.h"
#include "social/social_fixture.h"

namespace gb {
namespace {

// Presses the buttons of the missions screen and the free coins screen by calling their methods,
// and reads the outcome from the coin balance, the saved prefs and the few widgets a test hands to
// the form. The prefs carry state from one opening to the next, so a test writes them before Open,
// or opens again to see what was kept. The form's instance, the caches and the store link are
// static, so the fixtures set them afresh for each test.
struct Chest : testing::PlayerFixture {
    Object& root = Object::create("FormMission");
    FormMission& form = root.add<FormMission>();
    Text& coins = Object::create("Coins", &root).add<Text>();
    Chest() {
        FormMission::Instance = {};
        DataCache::dataAchievementCache.clear();
        DataCache::dataMissionDailyCache.clear();
        form.txtCoinsMissionAll = Ref<Text>(coins);
    }
    // The coins one press pays, taken as the difference in the balance; a press with no chest
    // ready gives 0.
    int claim() {
        const int before = VariableSystem::Coins();
        form.OnClickGet();
        return VariableSystem::Coins() - before;
    }
};

TEST_F(Chest, FiveMissionsClaimedOpenTheFirstTwoChestsInTurn) {
    // Five is enough for the chests at 2 and 5 and short of the one at 7, so just two claims can
    // pay.
    Prefs::set_int(FormMission::kCountDailyAllKey, 5);
    form.Open();
    // The flag is 1 while the chest waits to be claimed and 2 once it has paid.
    EXPECT_EQ(Prefs::get_int("GiftedAll2"), 1);
    EXPECT_EQ(coins.text(), "+40");
    EXPECT_EQ(claim(), 40);
    EXPECT_EQ(Prefs::get_int("GiftedAll2"), 2);
    EXPECT_EQ(coins.text(), "+70");
    EXPECT_EQ(Prefs::get_int("GiftedAll5"), 1);  // ready at once
    EXPECT_EQ(claim(), 70);
    EXPECT_EQ(form.maxMissionDailyAll, 7);
    EXPECT_EQ(claim(), 0);  // the last chest wants two more missions
    // Reopened the same day, the screen goes on where it was.
    form.Open();
    EXPECT_EQ(form.idGiftAllCurrent, 2);
    EXPECT_EQ(coins.text(), "+150");
}

TEST_F(Chest, AllSevenPayTheLastChestOnceAndShowTheDayDone) {
    Object& done = Object::create("Completed", &root);
    form.objCompleted = Ref<Object>(done);
    Prefs::set_int(FormMission::kCountDailyAllKey, 7);
    form.Open();
    // C++ leaves the order of the three calls open, but whichever runs first pays 40 and the next
    // 70, so the sum is 260 either way.
    EXPECT_EQ(claim() + claim() + claim(), 40 + 70 + 150);
    EXPECT_EQ(claim(), 0);
    form.Open();
    EXPECT_TRUE(done.active_self());
}

struct FreeCoins : testing::PlayerFixture {
    Object& root = Object::create("FormFreeCoin");
    FormFreeCoin& form = root.add<FormFreeCoin>();
};

TEST_F(FreeCoins, TheCooldownOutlivesTheScreenAndEnds) {
    form.Open();
    EXPECT_EQ(form.countDonwTimeVideo, 0);
    // The wait is given in minutes and the countdown runs in seconds: 5 minutes are 300, and two
    // minutes away leave 180.
    form.timeWatchVideoFreeCoin = 5;
    form.AddTime();
    form.Close();
    away(std::chrono::minutes(2));
    form.Open();
    EXPECT_NEAR(form.countDonwTimeVideo, 180, 1);
    // That makes six minutes away in all, past the five, so Open ends the cooldown and drops its
    // saved end.
    away(std::chrono::minutes(4));
    form.Open();
    EXPECT_EQ(form.countDonwTimeVideo, 0);
    EXPECT_EQ(Prefs::get_text(FormFreeCoin::KeyDataVideoCoin), "");
}

TEST_F(FreeCoins, ASavedEndThatDoesNotReadIsNoCooldown) {
    Prefs::set_text(FormFreeCoin::KeyDataVideoCoin, "not a time");
    form.Open();
    EXPECT_EQ(form.countDonwTimeVideo, 0);
    EXPECT_EQ(Prefs::get_text(FormFreeCoin::KeyDataVideoCoin), "");
}

TEST_F(FreeCoins, JoiningIsRememberedOnce) {
    Object& join = Object::create("Join", &root);
    Object& joined = Object::create("Joined", &root);
    form.btnJoin = Ref<Object>(join);
    form.btnJoined = Ref<Object>(joined);
    form.Open();
    EXPECT_TRUE(join.active_self());
    form.JoinCommunity();
    form.JoinCommunity();
    EXPECT_EQ(Prefs::get_int(FormFreeCoin::kJoinedKey), 1);
    EXPECT_FALSE(join.active_self());
    EXPECT_TRUE(joined.active_self());
}

// Both screens share the game's store page with the post's own title and text; a completed share counts for the
// share mission and leaves the screen open.
struct Shares : testing::SocialFixture {
    Shares() {
        VariableSystem::linkGame = "https://glintbay.example/store";
        DataCache::dataMissionDailyCache.clear();
        FormMission::LoadDataDailyMission();
    }
    ~Shares() override { VariableSystem::linkGame.clear(); }
};

TEST_F(Shares, BothScreensPostTheGameWithItsTitleAndText) {
    auto& missions = Object::create("FormMission").add<FormMission>();
    auto& freeCoins = Object::create("FormFreeCoin").add<FormFreeCoin>();
    // Index 3 is group 4, the share mission; its count is read first so that only the two posts
    // below are measured.
    const int shares = DataCache::dataMissionDailyCache[3].Value;
    missions._ShareFacebook();
    freeCoins._ShareFacebook();
    // A few frames run before the results are read, so neither post has to complete within the
    // press itself.
    for (int i = 0; i < 3; ++i) frame();
    const auto shared = network->take_shared_links();
    ASSERT_EQ(shared.size(), 2u);
    for (const LinkShare& link : shared) {
        EXPECT_EQ(link.url, "https://glintbay.example/store");
        EXPECT_EQ(link.title, "Glintbay - Awesome game");
        EXPECT_EQ(link.description, "Play with me!");
    }
    EXPECT_EQ(DataCache::dataMissionDailyCache[3].Value, shares + 2);
}

}  // namespace
}  // namespace gb
