/*
 * Checks the feature values that VariableSystem keeps in preferences, from both sides: what the
 * getters return and what is stored. Several tests write a raw preference first, to show how a
 * value the setters would not produce is read back. Others go through a setter and then look at
 * the stored number or text, which pins the saved format. Nothing carries over between tests,
 * since the fixture clears the preferences and stops the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/player_fixture.h"
#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "platform/core/object.h"

namespace gb {
namespace {

using ::testing::ElementsAre;

struct FeatureState : testing::PlayerFixture {};

TEST_F(FeatureState, TheNextPackIsOneNotBoughtAndNotTheOneOffered) {
    struct Case {
        int island, sea, ocean;
        PACK offered;
        PACK expected;
    };
    // At most one answer fits each row, so the check holds whatever the method draws. With Island
    // and Sea both unbought and Island on offer, Sea must come out. When Sea is the last one left
    // it is returned although it is already on offer, and with nothing left the answer is None.
    for (const Case c : {Case{1, 1, 1, PACK::Island, PACK::None}, Case{1, 0, 1, PACK::Sea, PACK::Sea},
                         Case{0, 0, 1, PACK::Island, PACK::Sea}}) {
        VariableSystem::IslandPack(c.island);
        VariableSystem::SeaPack(c.sea);
        VariableSystem::OceanPack(c.ocean);
        VariableSystem::PackCurrent(c.offered);
        EXPECT_EQ(VariableSystem::RandomNormalPack(), c.expected);
    }
}

TEST_F(FeatureState, EnumeratedValuesOutsideTheirRangeReadAsNone) {
    // Written past the setter, because the getter has to cope with a number that matches no pack.
    Prefs::set_int("PackCurrent", 7);
    EXPECT_EQ(VariableSystem::PackCurrent(), PACK::None);
    VariableSystem::PackCurrent(PACK::Super);
    EXPECT_EQ(Prefs::get_int("PackCurrent"), 4);
    // RainbowSpecial does not survive the setter: 0 is stored, where Super was stored as 4.
    VariableSystem::PackCurrent(PACK::RainbowSpecial);
    EXPECT_EQ(Prefs::get_int("PackCurrent"), 0);

    VariableSystem::DailyChallengeRandom(DailyChallengeRewardType::None);
    // None is stored as -1 here, and an unknown number such as 12 reads back as None too.
    EXPECT_EQ(Prefs::get_int("DailyChallengeRandom"), -1);
    EXPECT_EQ(VariableSystem::DailyChallengeRandom(), DailyChallengeRewardType::None);
    Prefs::set_int("DailyChallengeRandom", 12);
    EXPECT_EQ(VariableSystem::DailyChallengeRandom(), DailyChallengeRewardType::None);
    VariableSystem::DailyChallengeRandom(DailyChallengeRewardType::LocksubHolo);
    EXPECT_EQ(VariableSystem::DailyChallengeRandom(), DailyChallengeRewardType::LocksubHolo);

    EXPECT_EQ(VariableSystem::GetKeyCountDownTimePack(PACK::DragonSpecial), "keyCountDownTimePackSpecial");
    EXPECT_EQ(VariableSystem::GetKeyCountDownTimePack(PACK::Sea), "CountDownTimePack");
    // None has no countdown key at all, so a caller has to test the optional before using it.
    EXPECT_EQ(VariableSystem::GetKeyCountDownTimePack(PACK::None), std::nullopt);
}

TEST_F(FeatureState, EncodingsAndDefaultsOfFlags) {
    // Inverted flags read true when missing and store 0 for true.
    EXPECT_TRUE(VariableSystem::FirstRaceTournament());
    EXPECT_TRUE(VariableSystem::CheckShowVideoRewardUIPlayLevel());
    VariableSystem::FirstRaceTournament(false);
    VariableSystem::SetKeyShowVideoRewardUIPlayLevel(false);
    EXPECT_EQ(Prefs::get_int("FirstRaceTournament"), 1);
    EXPECT_FALSE(VariableSystem::FirstRaceTournament());
    EXPECT_FALSE(VariableSystem::CheckShowVideoRewardUIPlayLevel());

    VariableSystem::IsSubcriptionRemoveAds(false);
    // Off is stored as -1 rather than 0, so code reading this preference directly cannot take
    // nonzero for on.
    EXPECT_EQ(Prefs::get_int("SubcriptionRemoveAds"), -1);
    Prefs::set_int("remove_ads", -3);
    EXPECT_TRUE(VariableSystem::isRemoveAd());
    // Nothing has been stored for these three, so they pin the defaults: 23, -2 and true.
    EXPECT_EQ(VariableSystem::RaceTournamentFlagLevel(), 23);
    EXPECT_EQ(VariableSystem::DailyChallenge(), -2);
    EXPECT_TRUE(VariableSystem::IsFacebookConnected());

    // The level becomes part of the key, which gives level 35 a counter of its own.
    VariableSystem::SetCountLevelLose(35, 2);
    EXPECT_EQ(Prefs::get_int("CountLevelLose35"), 2);
}

TEST_F(FeatureState, PlaygroundTurnsKeepWhatIsUsedAndOnlyTouchStoredPairs) {
    saved::SetPair(KeyData::keyRainbowTurn, {2, 4});
    // A reset puts the first number back to 0 and leaves the 4; InitTurn below does the reverse,
    // keeping the 1 while the second number goes from 2 to 3.
    VariableSystem::ResetTurn(3, -1, 2, 2);
    EXPECT_EQ(VariableSystem::RainbowTurnYourIsland(), glm::vec2(0, 4));
    EXPECT_EQ(Prefs::get_text(":Vector2:RainbowTurn"), "0,4");
    for (auto key : {KeyData::keyGodseaTurn, KeyData::keySuperSwapTurn, KeyData::keyTelescopeTurn})
        EXPECT_FALSE(saved::HasPair(key)) << key;

    saved::SetPair(KeyData::keyGodseaTurn, {1, 2});
    VariableSystem::InitTurn(3, 0, 0, 0);
    EXPECT_EQ(VariableSystem::GodseaTurnYourIsland(), glm::vec2(1, 3));
    // A pair that was never stored reads as zeros, so reading alone cannot tell it from a stored
    // 0,0.
    EXPECT_EQ(VariableSystem::SuperSwapTurnYourIsland(), glm::vec2(0, 0));
}

TEST_F(FeatureState, RaceStandingsAndDuelsReadBackAsWritten) {
    const std::vector<Rank> lines = {{"Mara", 41, 3}, {"Teo", 39, 7}};
    VariableSystem::RankRaceTournament(lines);
    EXPECT_EQ(VariableSystem::RankRaceTournament(), lines);
    // The standings are split into parallel lists joined by position, and the separator also
    // follows the last item.
    EXPECT_EQ(Prefs::get_text(":string[]:ArrayNameRaceTournament"), "Mara|Teo|");
    EXPECT_EQ(Prefs::get_text(":int[]:ArrayLevelRaceTournament"), "41|39|");

    // Junk in one item costs that item only.
    Prefs::set_text(":int[]:ArrayLevelRaceTournament", "41|x|");
    EXPECT_EQ(VariableSystem::RankRaceTournament()[1], Rank("Teo", 0, 7));

    auto& manager = Object::create("manager").add<GameManagers>();
    GameManagers::instance = manager;
    manager.lstPVP.resize(3);
    // Five flags go in and three come back: the result is as long as the manager's lstPVP.
    VariableSystem::ListPVPDone({true, false, true, true, true});
    EXPECT_THAT(VariableSystem::ListPVPDone(), ElementsAre(true, false, true));
}

TEST_F(FeatureState, ADayChangeIsSeenOnceItIsSaved) {
    // With no day saved yet, today counts as new. The call without an argument does not save the
    // day, the call with true does.
    EXPECT_TRUE(VariableSystem::DailyChallengeCheckNewDay());
    VariableSystem::DailyChallengeCheckNewDay(true);
    EXPECT_FALSE(VariableSystem::DailyChallengeCheckNewDay());
    away(std::chrono::hours(24));
    EXPECT_TRUE(VariableSystem::DailyChallengeCheckNewDay());
}

}  // namespace
}  // namespace gb
