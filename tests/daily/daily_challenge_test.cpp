// The daily challenge's own rules: the day's draw holds for the day and both ends of its range come up, a win pays
// once (three times on a replay) and ends the day's challenge, the replay's stock gives and takes only what it
// holds, and the offer shows the rewards and the level's bar boosters of a replay.

#include <set>

#include <gtest/gtest.h>

#include "../ui/forms/form_fixture.h"
#include "daily/daily_challenge_main.h"
#include "daily/daily_tables.h"
#include "daily/ui_daily_challenge.h"
#include "daily/views/daily_challenge_view.h"
#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/level_data.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

using Kind = DailyChallengeRewardType;

// Takes one small reward table through the whole challenge: GameManagers draws a level and rewards
// from it, DailyChallengeMain pays them on a win, and the offer screen shows them.
// ResetVariableDailyChallenge followed by SetDailyChallenge starts a new day, while
// GetDailyChallenge brings back the day already drawn. The replay flag in VariableSystem decides
// between single and triple pay, and it is set before DailyChallengeMain is created. A test that
// changes the table has to reset and draw again before it opens the offer.
DailyChallengeReward fixed(Kind kind, int number) {
    return {.Reward = {kind, number}};
}
// However many candidates are listed, the draw takes one, so this still fills a single place among
// the selected rewards.
DailyChallengeReward random_of(std::vector<DailyChallengeSimpleReward> candidates) {
    return {.IsRandomReward = true, .lstRewardRandom = std::move(candidates)};
}

struct Challenge : FormFixture {
    GameManagers* game = nullptr;

    void SetUp() override {
        Prefs::erase_all();
        // The tests compare shown texts such as "30 Min", which depend on the language.
        LocalizationManager::GetOrCreate().ChooseLanguage("English");
        game = &Object::create("GameManagers").add<GameManagers>();
        // One story level for each number from LevelMinSelect to LevelMaxSelect, found at the
        // number less one: a draw of 3 gives index 2, level 26. A longer range needs a longer
        // list.
        game->lstLevelDailyChallenge = {23, 24, 26, 27, 28};
        game->lstDailyChallenge = {
            {.LevelStoryMin = 23,
             .LevelStoryMax = 99,
             .LevelMinSelect = 1,
             .LevelMaxSelect = 5,
             .lstDailyChallengeReward = {fixed(Kind::Gold, 100), random_of({{Kind::Rainbow, 1}, {Kind::Godsea, 2}}),
                                         fixed(Kind::UnlimitedLives, 30)}}};
        // Level 40 lies in the table's only band, 23 to 99, and has to be set before the draw that
        // looks for the band.
        VariableSystem::LevelMax(40);
        game->ResetVariableDailyChallenge();
        game->SetDailyChallenge();
    }
    void TearDown() override {
        // The instance is static and would otherwise still refer to this test's object in the next
        // one.
        DailyChallengeMain::Instance.reset();
        FormFixture::TearDown();
    }
};

TEST_F(Challenge, TheDaysDrawHoldsForTheDayAndTheNextDrawsAnew) {
    // A copy, because a reference would follow each reload and the comparisons below would hold by
    // themselves.
    const DailyChallenge first = game->dailyChallenge;
    ASSERT_EQ(first.lstDailyChallengeRewardSelected.size(), 3u);
    for (int again = 0; again < 5; ++again) {
        game->GetDailyChallenge();
        EXPECT_EQ(game->dailyChallenge.LevelSelected, first.LevelSelected);
        EXPECT_EQ(game->dailyChallenge.LevelStorySelected, first.LevelStorySelected);
        EXPECT_EQ(game->dailyChallenge.lstDailyChallengeRewardSelected[1].Type,
                  first.lstDailyChallengeRewardSelected[1].Type);
    }
    std::set<int> levels;
    // With five equally likely levels, the chance that 200 draws miss a given one is 0.8 to the
    // power 200, about 4 in 10^20, so the check on the whole range does not fail by bad luck.
    for (int day = 0; day < 200; ++day) {
        game->ResetVariableDailyChallenge();
        game->SetDailyChallenge();
        levels.insert(game->dailyChallenge.LevelSelected);
        EXPECT_EQ(game->dailyChallenge.LevelStorySelected,
                  game->lstLevelDailyChallenge[static_cast<size_t>(game->dailyChallenge.LevelSelected - 1)]);
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5})) << "both ends of the range are drawn";
    // A saved kind that no candidate has pays nothing rather than something else.
    VariableSystem::DailyChallengeRandom(Kind::LockDead);
    game->GetDailyChallenge();
    EXPECT_EQ(game->dailyChallenge.lstDailyChallengeRewardSelected[1].Number, 0);
}

TEST_F(Challenge, AWinPaysOnceThreeTimesOnAReplayAndEndsTheDay) {
    struct Case {
        bool replay;
        int coins;
        const char* lives;
    };
    // The table's 100 gold and 30 minutes of lives are paid as they stand on a first win; a replay
    // triples both, to 300 and 90.
    for (const Case& c : {Case{false, 100, "30 Min"}, Case{true, 300, "90 Min"}}) {
        game->ResetVariableDailyChallenge();
        game->SetDailyChallenge();
        // This comes after the reset and before the object is created, since isReplayGame is
        // expected to match the flag before anything else is called.
        VariableSystem::DailyChallengeReplay(c.replay);
        VariableSystem::Coins(0);
        auto& challenge = Object::create("DailyChallengeMain").add<DailyChallengeMain>();
        EXPECT_EQ(challenge.isReplayGame, c.replay);
        challenge.WinGame();
        EXPECT_EQ(VariableSystem::Coins(), c.coins);
        ASSERT_EQ(challenge.lstItemRewardResult->size(), 3u);
        EXPECT_EQ((*challenge.lstItemRewardResult)[0].Type, BoostType::Gold);
        EXPECT_EQ((*challenge.lstItemRewardResult)[0].Value, std::to_string(c.coins));
        EXPECT_EQ((*challenge.lstItemRewardResult)[2].Value, c.lives);
        EXPECT_EQ(VariableSystem::DailyChallenge(), -1);
        EXPECT_FALSE(VariableSystem::DailyChallengeReplay());
        // The current level goes to 39, one below LevelMax, so it no longer points at the
        // challenge's story level.
        EXPECT_EQ(VariableSystem::levelCurrent, VariableSystem::LevelMax() - 1);
        EXPECT_EQ(VariableSystem::LevelMax(), 40) << "the level progress stays as it was";
        // The frame after the destroy lets the old object go before the next case creates its own.
        Object::destroy(challenge.object());
        frames(1);
    }
}

TEST_F(Challenge, TheReplayStockGivesAndTakesOnlyWhatItHolds) {
    auto& challenge = Object::create("DailyChallengeMain").add<DailyChallengeMain>();
    challenge.lstDailyBoosterReplay = {{BoostType::RainBow, 1}};
    // A count of -1 means that the stock has no such entry, which differs from 0, an entry that is
    // used up.
    EXPECT_EQ(challenge.GetNumberBooster(BoostType::Dragon), -1);
    challenge.AddBooster(BoostType::Dragon, 1);
    EXPECT_EQ(challenge.GetNumberBooster(BoostType::Dragon), -1) << "no entry appears from a refund";
    // Spending 3 of 1 stops at 0; a count left to go below zero could be mistaken for the -1 of a
    // missing entry.
    challenge.SpendBooster(BoostType::RainBow, 3);
    EXPECT_EQ(challenge.GetNumberBooster(BoostType::RainBow), 0);
    challenge.AddBooster(BoostType::RainBow, 1);
    EXPECT_EQ(challenge.GetNumberBooster(BoostType::RainBow), 1);
    // The shipped stock covers every bar booster a replay can show.
    const auto shipped = LoadReplayStock();
    for (BoostType type : {BoostType::RainBow, BoostType::Dragon, BoostType::ShowMoreWay, BoostType::LockDevil,
                           BoostType::LockDead, BoostType::ThreeBallShow, BoostType::LocksubHolo})
        EXPECT_TRUE(std::ranges::any_of(shipped, [type](const auto& e) { return e.Type == type && e.Number > 0; }))
            << BoostTypeName(type);
    // Two entries for one booster leave it open whether 1 or 2 is meant, so the whole stock is
    // refused instead of one of them being picked.
    EXPECT_TRUE(ReadReplayStock(R"({"lstDailyBoosterReplay": [{"Type": "RainBow", "Number": 1},
                                                             {"Type": "RainBow", "Number": 2}]})")
                    .empty());
}

TEST_F(Challenge, TheOfferShowsTheRewardsAndAReplaysBarBoosters) {
    UIDailyChallenge& offer = daily_challenge_offer_view(canvas);
    offer.Init();
    frames(30);
    EXPECT_TRUE(offer.popupFree->active_self());
    EXPECT_FALSE(offer.popupReplay->active_self());
    EXPECT_EQ(offer.lstItemsReward[0]->txtNumber->text(), "+100");
    EXPECT_TRUE(offer.lstItemsReward[2]->lstIconReward[5]->object().active_self()) << "the unlimited lives' icon";
    // A replay of a level whose bar holds slot values 0 and 5.
    VariableSystem::DailyChallengeReplay(true);
    // Init has already run for a free game, so the screen's own flag is set by hand beside the
    // saved one.
    offer.isReplay = true;
    // The level has four bar slots and -1 marks an empty one, so this bar yields two boosters.
    LevelData::Boost = {0, 5, -1, -1};
    // GetBoosters fills lstBooster from the slots and SetBooster shows that list in the rows, so
    // they run in this order.
    offer.GetBoosters();
    offer.SetBooster();
    ASSERT_EQ(offer.lstBooster, (std::vector<BoostType>{BoostType::RainBow, BoostType::ThreeBallShow}));
    // The icons are not numbered like the slots: slot value 0 shows icon 1, and slot value 5 shows
    // icon 3.
    EXPECT_TRUE(offer.lstDailyChallengeBooster[0]->lstBooster[1]->object().active_self());
    EXPECT_TRUE(offer.lstDailyChallengeBooster[1]->lstBooster[3]->object().active_self());
    EXPECT_FALSE(offer.lstDailyChallengeBooster[2]->object().active_self());
    for (int slot : {7, 8, -1})
        EXPECT_EQ(offer.GetBoosterType(slot), slot == 7 ? BoostType::TenBallsBoost : BoostType::None);
    // Closing it on the map only closes it.
    VariableSystem::levelCurrent = 23;
    // The second that follows gives the closing time to finish before isOpened is read.
    offer._CloseClick();
    seconds_pass(1);
    EXPECT_FALSE(offer.isOpened);
    EXPECT_EQ(VariableSystem::levelCurrent, 23);
}

// The table's longest bands hold four rewards; each has its row, and the rows stand centred.
TEST_F(Challenge, EveryRewardOfTheLongestBandsHasItsRow) {
    // The draw is made from the table, so the fourth reward is added first and the day is then
    // drawn anew.
    game->lstDailyChallenge[0].lstDailyChallengeReward.push_back(fixed(Kind::Godsea, 2));
    game->ResetVariableDailyChallenge();
    game->SetDailyChallenge();
    UIDailyChallenge& offer = daily_challenge_offer_view(canvas);
    offer.Init();
    frames(30);
    ASSERT_GE(offer.lstItemsReward.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(offer.lstItemsReward[i]->object().active_self()) << i;
    EXPECT_EQ(offer.lstItemsReward[3]->txtNumber->text(), "+2");
    EXPECT_TRUE(offer.lstItemsReward[3]->lstIconReward[3]->object().active_self()) << "Poseidon's icon";
    const float left = offer.lstItemsReward[0]->object().position().x;
    const float right = offer.lstItemsReward[3]->object().position().x;
    // The middle between the first and the fourth row has to fall on the popup's own x, within one
    // unit; with rows at 100, 200, 300 and 400 that would be 250.
    EXPECT_NEAR((left + right) / 2, offer.popupFree->position().x, 1);
}

}  // namespace
}  // namespace gb
