// The race offer and board as their buttons reach them: each fee and each reward taken or paid once, and a board
// that opens, fills and hides cleanly whatever the save holds.

#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/prefs/prefs.h"
#include "platform/testing/engine_fixture.h"
#include "social/race/race_ranking.h"
#include "social/race/top_race_tournament.h"
#include "social/race/ui_race_tournament.h"
#include "social/race/ui_request_race_tournament.h"

namespace gb {
namespace {

// Plays the race through the handlers of its buttons, with the save in VariableSystem as the only
// link between offer and board. The offer turns coins into a joined race, and the board reads or
// builds the ranking a little after Init, then pays the reward for the place when it is closed.
// Each test starts from erased preferences, one race and four reward lists with different amounts,
// so the coins gained tell which list was paid. Handlers are called several times in a row on
// purpose, since a fast player can do the same.
struct RaceBoardTest : EngineFixture {
    GameManagers* game;
    UIRaceTournament* board;
    RaceBoardTest() {
        Prefs::erase_all();
        game = &Object::create("GameManagers").add<GameManagers>();
        game->lstRaceTournament = {{static_cast<RaceTournamentType>(1), 24, 100, 23, 43}};
        game->lstRaceTournamentReward = {{.raceType = static_cast<RaceTournamentType>(1),
                                          .lstRank1Reward = {{BoostType::Gold, 300}},
                                          .lstRank2Reward = {{BoostType::Gold, 200}},
                                          .lstRank3Reward = {{BoostType::Gold, 120}},
                                          .lstRankNormal = {{BoostType::Gold, 40}}}};
        VariableSystem::LevelMax(23);
        VariableSystem::levelCurrent = 23;
        board = &Object::create("Board").add<UIRaceTournament>();
    }
    // Sets the two values that a paid start leaves behind, without going through the offer or
    // spending coins.
    void join() {
        VariableSystem::RaceTournament(1);
        VariableSystem::FirstRaceTournament(true);
    }
};

TEST_F(RaceBoardTest, JoiningPaysOnceAndALateDeclineKeepsTheRace) {
    VariableSystem::Coins(100);
    auto& offer = Object::create("Offer").add<UIRequestRaceTournament>();
    offer.Init();
    offer._StartRaceTournament();
    // A second fee would need another 100 coins, and the close that follows must not undo the race
    // already joined.
    offer._StartRaceTournament();
    offer._CloseClick();
    EXPECT_EQ(VariableSystem::Coins(), 0) << "the fee exactly is enough, once";
    EXPECT_EQ(VariableSystem::RaceTournament(), 1);
    EXPECT_TRUE(VariableSystem::FirstRaceTournament());
}

TEST_F(RaceBoardTest, AFreeEntrySpendsNothingAndTooFewCoinsChangeNothing) {
    // One coin short of the fee of 100, so the start is refused and no race is joined.
    VariableSystem::Coins(99);
    auto& offer = Object::create("Offer").add<UIRequestRaceTournament>();
    offer.Init();
    offer._StartRaceTournament();
    EXPECT_EQ(VariableSystem::RaceTournament(), 0);
    game->IsJoinRaceTournamentFree = true;
    // Init runs again after the free flag is set, and the same start then succeeds with the 99
    // coins untouched.
    offer.Init();
    offer._StartRaceTournament();
    EXPECT_EQ(VariableSystem::Coins(), 99);
    EXPECT_EQ(VariableSystem::RaceTournament(), 1);
}

TEST_F(RaceBoardTest, TheButtonsWaitForTheFirstReadAndTheCloseOfAnEndedRaceClaimsOnce) {
    join();
    VariableSystem::IsDoneRaceTournament(true);
    const int coins = VariableSystem::Coins();
    board->Init(24, 43);
    // The board has not read its ranking yet, so this close must neither claim a reward nor end
    // the race.
    board->_CloseClick();
    EXPECT_EQ(VariableSystem::RaceTournament(), 1) << "no claim of a place not yet read";
    run(0.6f);
    EXPECT_FALSE(board->isLoading) << "without rows to show the board is ready at once";
    // Three taps follow one another, but the first already ends the race and pays. Only the 40
    // coins for the normal places are added.
    board->_CloseClick();
    board->_CloseClick();
    board->_GetRewardClick();
    EXPECT_EQ(VariableSystem::RaceTournament(), 0);
    EXPECT_EQ(VariableSystem::Coins() - coins, 40) << "the first board puts the player at 4th or lower";
    board->GetReward();
    EXPECT_EQ(VariableSystem::Coins() - coins, 40) << "a race is paid once";
}

TEST_F(RaceBoardTest, ASavedBoardThatIsShortOrLostItsPlaceIsBuiltAnew) {
    join();
    // Marks the first board as already shown, so Init has a saved ranking to deal with and not a
    // fresh start.
    VariableSystem::FirstRaceTournament(false);
    // Two lines where a board has 20, and a saved place of 30 that fits neither. The place has to
    // come back between 4 and 20, as on a first board.
    VariableSystem::RankRaceTournament({{"A", 24, 0}, {"B", 24, 0}});
    VariableSystem::UserRankRaceTournament(30);
    VariableSystem::LevelMax(30);
    board->Init(24, 43);
    run(0.6f);
    EXPECT_EQ(VariableSystem::RankRaceTournament().size(), 20u);
    EXPECT_GE(VariableSystem::UserRankRaceTournament(), 4);
    EXPECT_LE(VariableSystem::UserRankRaceTournament(), 20);
}

TEST_F(RaceBoardTest, HidingTheBoardWhileItsRowsAppearLeavesItUsableNextTime) {
    join();
    // This template gives the board rows to spawn. The tests above leave it out and are ready
    // without any.
    Templates::add("Race/TestRow", [](Object& row) { row.add<TopRaceTournament>(); });
    board->friendBase = "Race/TestRow";
    board->content = Ref<Object>(Object::create("Rows"));
    // Set by hand to stand for a board hidden halfway through loading. Close has to clear it, or
    // the next opening would still count as loading.
    board->isLoading = true;
    board->Close();
    EXPECT_FALSE(board->isLoading);
    board->Init(24, 43);
    // Closing right after Init must stop the rows that were about to appear. If that first run
    // went on beside the second, the list would hold more than 20 rows.
    board->Close();
    board->Init(24, 43);
    run(3);
    EXPECT_FALSE(board->isLoading);
    EXPECT_EQ(board->lstRaceTournamentSpawned.size(), 20u) << "one set of rows, not two";
}

}  // namespace
}  // namespace gb
