/*
 * Covers the player's persistent state: the first grant, switches, coins, lives, stars, unlimited
 * time, boosters and the game clock. VariableSystem keeps static copies beside the preferences, so
 * the tests check both, and the launch test also takes the values through a save folder and a
 * second engine start. Time stands still unless a test moves it, which allows exact comparison of
 * dates. Start loads the state, so tests that prepare stored switches call it afterwards.
 */
#include "data/variable_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "data/saved_forms.h"
#include "net/hx_fb_analytics.h"
#include "platform/core/object.h"
#include "platform/engine.h"
#include "platform/system/scratch_folder.h"
#include "shop/hx_interface.h"

namespace gb {
namespace {

using testing::at;
using ::testing::ElementsAre;

struct PlayerState : testing::PlayerFixture {};

TEST_F(PlayerState, AFreshInstallGetsItsGrantOnceAndKeepsItAcrossARelaunch) {
    testing::ScratchFolder save;
    // Both launches use these options and therefore the same save folder, which is what makes the
    // second one a relaunch.
    const EngineOptions options{
        .save = save.path(), .now = std::string(kStart), .clocks_follow_loop = true, .sound = false};
    Engine::start(options);
    VariableSystem::Start();
    EXPECT_EQ(VariableSystem::Coins(), 50);
    EXPECT_EQ(VariableSystem::Heart(), 5);
    EXPECT_EQ(VariableSystem::language, "English");
    EXPECT_EQ(VariableSystem::LevelMax(), 1);
    EXPECT_EQ(VariableSystem::levelCurrent, 1);
    // Start must leave these keys behind; their presence is checked here, not their values.
    for (auto key : {"Lauched", "keyUseCheatTime", "keyPartner0", "keyPartner3", ":Vector2:SuperPack"})
        EXPECT_TRUE(Prefs::has(key)) << key;

    VariableSystem::Start();  // the developer panel's reload
    EXPECT_EQ(VariableSystem::Coins(), 50);

    // These three changes are what the relaunch has to find: 50 - 20 = 30 coins, 5 - 1 = 4 lives
    // and 2 dragons.
    VariableSystem::SpendCoins(20);
    VariableSystem::AddBoost(BoostType::Dragon, 2);
    VariableSystem::SpendHeart(1);
    frame();  // the coins asked for a flush; the lives go with them
    Engine::stop();

    // Static state outlives the engine inside one test process, so it is wiped to prove that the
    // later values come from the save. It has to run between stop and start, because it erases the
    // preferences too and would otherwise remove what the relaunch should load.
    fresh_run();
    Engine::start(options);
    VariableSystem::Start();
    EXPECT_EQ(VariableSystem::Coins(), 30);
    EXPECT_EQ(VariableSystem::Heart(), 4);
    EXPECT_EQ(VariableSystem::dragon, 2);

    // A damaged marker still tells of the launches before: no second grant, and the marker is whole again.
    Prefs::set_text("Lauched", "\x11jull");
    VariableSystem::Start();
    EXPECT_EQ(VariableSystem::Coins(), 30);
    EXPECT_EQ(VariableSystem::Heart(), 4);
    EXPECT_EQ(Prefs::get_int("Lauched"), 1);
    Engine::stop();
}

TEST_F(PlayerState, SwitchesReadTrueInAnyCaseAndOnWhenMissing) {
    // A stored value counts as on only if it spells true in some mix of cases, so "maybe" reads as
    // off. A missing key is the one other way to get on.
    Prefs::set_text("keyMusic", "FALSE");
    Prefs::set_text("keySound", "tRuE");
    Prefs::set_text("keyNotification", "maybe");
    VariableSystem::Start();
    EXPECT_FALSE(VariableSystem::isMusic);
    EXPECT_TRUE(VariableSystem::isSound);
    EXPECT_FALSE(VariableSystem::isEnableNotify);
    // Music is off at this point, so reading true afterwards shows that a missing key replaces the
    // old static value instead of leaving it.
    Prefs::erase("keyMusic");
    VariableSystem::Start();
    EXPECT_TRUE(VariableSystem::isMusic);
}

TEST_F(PlayerState, SpendingLogsEachMilestoneOnceLowestFirst) {
    auto analytics = std::make_shared<testing::RecordedAnalytics>();
    Services::install({.analytics = analytics});
    Object::create("hub").add<HX_Interface>();
    HX_Interface::Current = Object::find("hub")->get<HX_Interface>();
    // The hub's events reach analytics once its client has passed the start-up check.
    Object::create("analytics").add<HX_FB_Analytics>().isActive = true;
    VariableSystem::Coins(2000);

    // One large spend passes several milestones, and each is reported, in ascending order.
    VariableSystem::SpendCoins(1000);
    EXPECT_THAT(analytics->events,
                ElementsAre("Ad_SpendCoins_300", "Ad_SpendCoins_450", "Ad_SpendCoins_700", "Ad_SpendCoins_900"));
    analytics->events.clear();
    // The total lands exactly on 1400, so reaching a milestone is enough; the four earlier ones
    // are not sent again.
    VariableSystem::SpendCoins(400);
    EXPECT_THAT(analytics->events, ElementsAre("Ad_SpendCoins_1400"));
    analytics->events.clear();
    // The total grows to 1800 without meeting another milestone, so nothing may be logged.
    VariableSystem::SpendCoins(400);
    EXPECT_TRUE(analytics->events.empty());

    EXPECT_EQ(VariableSystem::Coins(), 200);
    EXPECT_EQ(Prefs::get_int("keyCoinsSpendAll"), 1800);
    EXPECT_EQ(Prefs::get_int("coin"), 200);
}

TEST_F(PlayerState, TheFreeUserRuleMarksAPlayerWhoSpentEnoughOnEnoughDays) {
    Prefs::set_int("IsTypeUser", 0);
    Prefs::set_int("keygiftDailyPresent", 6);
    VariableSystem::SpendCoins(1000);
    EXPECT_EQ(Prefs::get_int("IsTypeUser"), 0);  // one day short
    Prefs::set_int("keygiftDailyPresent", 7);
    // The rule is checked while spending, so raising the day count does not mark the player by
    // itself. This single coin triggers the check with 1001 spent and 7 days.
    VariableSystem::SpendCoins(1);
    EXPECT_EQ(Prefs::get_int("IsTypeUser"), 1);
}

TEST_F(PlayerState, LivesAreCappedAndNotSpentWhenThereAreNoneOrWhileUnlimited) {
    VariableSystem::Heart(4);
    // 4 + 3 would be 7; the cap makes it 5.
    VariableSystem::AddHeart(3);
    EXPECT_EQ(VariableSystem::Heart(), 5);

    // Even a direct set above the cap has to come back as 5, in the saved number as well.
    VariableSystem::Heart(7);
    EXPECT_EQ(VariableSystem::GetHeart(), 5);
    EXPECT_EQ(Prefs::get_int("heart"), 5);

    VariableSystem::Heart(0);
    VariableSystem::SpendHeart(1);
    EXPECT_EQ(VariableSystem::Heart(), 0);
    VariableSystem::Heart(3);
    // Despite its name, true means that lives are unlimited for now, so a spend takes none.
    VariableSystem::isLimitedTime = true;
    VariableSystem::SpendHeart(1);
    EXPECT_EQ(VariableSystem::Heart(), 3);
    VariableSystem::isLimitedTime = false;
    VariableSystem::SpendHeart(1);
    EXPECT_EQ(VariableSystem::Heart(), 2);
}

TEST_F(PlayerState, UnlimitedTimeExtendsARunningEndOrStartsFromNow) {
    using namespace std::chrono_literals;
    const LocalTime now = VariableSystem::GetNow();
    struct Case {
        const char* name;
        std::optional<std::string> saved;
        LocalTime expected_end;
    };
    // A running end is extended, 10 + 60 = 70 minutes from now. An end in the past is not: adding
    // 60 minutes to an hour ago would expire at once, so the count starts from now.
    const Case cases[] = {
        {"running for 10 more minutes", saved::DateText(now + 10min), now + 70min},
        {"ended an hour ago", saved::DateText(now - 1h), now + 60min},
        {"never saved", std::nullopt, now + 60min},
        // Junk costs only the time it held.
        {"not a date", std::string("soon-ish"), now + 60min},
    };
    for (const auto& c : cases) {
        // The row without a saved value writes nothing, so the end left by the previous row must
        // be removed first.
        Prefs::erase("unlimittime");
        if (c.saved) Prefs::set_text("unlimittime", *c.saved);
        VariableSystem::Heart(1);
        VariableSystem::AddUnlimitedTime(60);
        EXPECT_EQ(saved::GetDate("unlimittime"), c.expected_end) << c.name;
        EXPECT_EQ(VariableSystem::Heart(), 5) << c.name;  // four lives, capped
    }
    // Ten minutes bring no lives, unlike the sixty above.
    VariableSystem::Heart(1);
    VariableSystem::AddUnlimitedTime(10);
    EXPECT_EQ(VariableSystem::Heart(), 1);
}

TEST_F(PlayerState, StarsNeverGoBelowZeroAndCountTheirSize) {
    Prefs::set_int("totalStarInGame", 3);
    // 3 - 5 stops at 0 instead of going to -2.
    VariableSystem::SpendStar(5);
    EXPECT_EQ(VariableSystem::TotalStar(), 0);
    // The sign is dropped, so adding -2 raises the total by 2.
    VariableSystem::AddStar(-2);
    EXPECT_EQ(VariableSystem::TotalStar(), 2);
}

TEST_F(PlayerState, RewardsByKindGoToCoinsMinutesOrTheStock) {
    // Gold is paid out as coins and must not leave a stock count under its own name.
    VariableSystem::AddBoost(BoostType::Gold, 100);
    EXPECT_EQ(VariableSystem::Coins(), 100);
    EXPECT_FALSE(Prefs::has("Gold"));

    Prefs::set_int("Dragon", 2);
    VariableSystem::AddBoost(BoostType::Dragon, 1);
    EXPECT_EQ(Prefs::get_int("Dragon"), 3);
    EXPECT_EQ(VariableSystem::dragon, 3);
    EXPECT_EQ(VariableSystem::GetBoosterNumber(BoostType::Dragon), 3);
    // -1 marks a kind that has no stock, which differs from a stock of 0.
    EXPECT_EQ(VariableSystem::GetBoosterNumber(BoostType::Gold), -1);

    VariableSystem::AddBoost(BoostType::UnLimitTimePlay, 30);
    EXPECT_TRUE(Prefs::has("unlimittime"));
}

TEST_F(PlayerState, StartBoostersOfALevelComeFromItsIdsFromLevel13On) {
    const int ids[] = {2, -5, 0, 7, 9};
    // One level below the threshold the ids are ignored and a single None entry comes back.
    VariableSystem::levelCurrent = 12;
    auto early = VariableSystem::GetBoostType(ids);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(*early.find(BoostType::None), false);

    VariableSystem::levelCurrent = 13;
    // Five ids give four entries. The negative id is the one that sets the flag: -5 becomes
    // ThreeBallShow with true.
    const auto later = VariableSystem::GetBoostType(ids);
    // Copied into a vector so that the order of the entries is compared too.
    const std::vector<std::pair<BoostType, bool>> offered(later.begin(), later.end());
    EXPECT_THAT(offered,
                ElementsAre(std::pair{BoostType::ShowMoreWay, false}, std::pair{BoostType::ThreeBallShow, true},
                            std::pair{BoostType::None, false}, std::pair{BoostType::ThreeBallsBoost, false}));

    VariableSystem::SetActiveBoosterFree(BoostType::LockDead, true);
    // Setting another booster must not clear the LockDead flag; the reset does.
    VariableSystem::SetActiveBoosterFree(BoostType::Dragon, true);
    EXPECT_TRUE(VariableSystem::IsUseLockDeadFree);
    VariableSystem::ResetUseBoosterFree();
    EXPECT_FALSE(VariableSystem::IsUseLockDeadFree);
}

TEST_F(PlayerState, TheGameClockIgnoresTheDeviceClockUnlessSwitchedOff) {
    using namespace std::chrono_literals;
    const LocalTime before = VariableSystem::GetNow();
    // Moves the device clock alone, as if the player had changed the date by two days.
    Clock::shift_device(std::chrono::duration_cast<Ticks>(48h));
    EXPECT_EQ(VariableSystem::GetNow(), before);
    // Counted from 1: 31 + 28 + 10 = 69.
    EXPECT_EQ(VariableSystem::DayOfYear(), 69);  // 10 March
    // With false the game follows the device clock, so the shift made earlier shows at once: 10
    // March becomes 12 March, a Wednesday in 2025.
    VariableSystem::UseCheatTime(false);
    EXPECT_EQ(VariableSystem::GetNow(), before + 48h);
    EXPECT_EQ(VariableSystem::DayOfYear(), 71);
    EXPECT_EQ(VariableSystem::GetDay(), 12);
    EXPECT_EQ(VariableSystem::GetDayOfWeek(), std::chrono::Wednesday);
}

}  // namespace
}  // namespace gb
