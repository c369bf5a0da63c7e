// The race's simulated field: places by time and progress, the first board and the reshuffle.

#include "social/race/race_ranking.h"

#include <algorithm>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/testing/engine_fixture.h"
#include "ui/localization/localization_fixture.h"

namespace gb {
namespace {

// Checks the functions that simulate the race's other players, all against this one table of
// thresholds and phases. Progress gives the player a place, the elapsed time limits how good it
// may be, and ReRank then moves the player's line and the rivals around it. Places count from 1
// while the board is indexed from 0, hence the subtractions below. Some results are drawn at
// random, so those tests repeat the call or check ranges and not exact boards. The last tests
// cover rival counts, names and the endings of places.
RankRaceTournamentBase Base() {
    return {.X = 28,
            .Y = 34,
            .MAX = 38,
            .lstRankBase = {{12, 0.1f}, {8, 0.25f}, {5, 0.4f}, {3, 0.6f}, {2, 0.8f}, {1, 0.95f}, {1, 1}}};
}

struct RankingTest : EngineFixture {};

TEST_F(RankingTest, TheBestPlaceFollowsThePhaseOfTheRace) {
    const auto base = Base();
    // Elapsed time is divided by the length of 100 and matched to the first phase that still
    // covers it. At 10.5 the share is 0.105, past 0.1 but within 0.25, which allows 8th; at 50 it
    // is 0.5, within 0.6, which allows 3rd.
    const std::pair<double, int> cases[] = {{0, 12}, {9.9, 12}, {10.5, 8}, {50, 3}, {95, 1}, {100, 1}};
    for (auto [elapsed, best] : cases) EXPECT_EQ(BestPlaceAllowed(base, 100, elapsed), best) << elapsed;
    EXPECT_EQ(BestPlaceAllowed({}, 100, 0), 1) << "no phases allow every place";
}

TEST_F(RankingTest, ProgressEarnsAPlaceAndTheTimeCapsIt) {
    const auto base = Base();
    for (int i = 0; i < 50; ++i) {
        // Level 25 lies below X, so the place is drawn between 5th and just ahead of the saved
        // 12th. Fifty draws make a value outside 5 to 11 likely to show up.
        const int drawn = PlaceByProgress(base, 25, 12);
        EXPECT_GE(drawn, 5);
        EXPECT_LT(drawn, 12);
    }
    // At or above 5th the draw is empty: the place stays 5th rather than reading an empty range.
    for (int saved : {1, 3, 5, 6}) EXPECT_EQ(PlaceByProgress(base, 25, saved), 5) << saved;
    // Level 30 is between X and Y and earns 3rd, 36 is between Y and MAX and earns 2nd, and 39 is
    // past MAX and earns 1st.
    EXPECT_EQ(PlaceByProgress(base, 30, 12), 3);
    EXPECT_EQ(PlaceByProgress(base, 36, 12), 2);
    EXPECT_EQ(PlaceByProgress(base, 39, 12), 1);
    // Progress alone would give 1st place here, but the phase at time 0 allows no better than
    // 12th. At 99 the cap is 1st and progress decides.
    EXPECT_EQ(RankUser(base, 39, 12, 100, 0), 12) << "at the start nobody is better than the phase allows";
    EXPECT_EQ(RankUser(base, 39, 12, 100, 99), 1);
}

TEST_F(RankingTest, TheFirstBoardHoldsTwentyLinesWithThePlayerOnceFromFourthDown) {
    for (int run = 0; run < 20; ++run) {
        // FirstRanking writes the player's place here, counted from 1.
        int place = 0;
        const auto board = FirstRanking(23, "", 6, place);
        ASSERT_EQ(board.size(), 20u);
        EXPECT_GE(place, 4);
        EXPECT_LE(place, 20);
        // No name was passed in, so the player's line is called ME.
        EXPECT_EQ(board[static_cast<size_t>(place - 1)].Name, "ME");
        EXPECT_EQ(std::count_if(board.begin(), board.end(), [](const Rank& r) { return r.Name == "ME"; }), 1);
        // Everyone starts at 24, one above the level of 23 passed in.
        for (const auto& line : board) EXPECT_EQ(line.Level, 24);
    }
}

TEST_F(RankingTest, AReshuffleKeepsEveryRivalRaisesNoneDownAndPutsThoseAboveAtThePlayersLevel) {
    int place = 0;
    const auto first = FirstRanking(23, "Mia", 6, place);
    const Rank player = PlayerLine("Mia", 31);
    // A first board puts the player at 4th or lower, so a new place of 3 is always a move up.
    const auto board = ReRank(first, place, 3, player, 23, 43);
    ASSERT_EQ(board.size(), 20u);
    EXPECT_EQ(board[2], player);
    for (int i = 0; i < 2; ++i) EXPECT_GE(board[static_cast<size_t>(i)].Level, 31);
    std::vector<std::string> before, after;
    for (int i = 0; i < 20; ++i) {
        // Leaves the player out of both lists, at the old place in one and at index 2 in the
        // other. Sorting then compares who is on the board without regard to order, so a lost or
        // doubled rival is noticed.
        if (i != place - 1) before.push_back(first[static_cast<size_t>(i)].Name);
        if (i != 2) after.push_back(board[static_cast<size_t>(i)].Name);
    }
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
    for (const auto& line : board) EXPECT_GE(line.Level, 24);
}

TEST_F(RankingTest, RivalsInPlayThinOutTowardsTheTarget) {
    // The values are fixed points and do not fall at every step: level 41 leaves no rival in play,
    // while 42 has 2.
    const std::pair<int, int> cases[] = {{27, 19}, {30, 15}, {34, 9}, {37, 6}, {39, 5}, {40, 3}, {41, 0}, {42, 2}};
    for (auto [level, rivals] : cases) EXPECT_EQ(RivalsInPlay(level, 23, 43), rivals) << level;
    EXPECT_EQ(PlayerLine("Ann|Bo", 30).Name, "Ann Bo") << "the saved names' separator stays out of a name";
    // The endings are joined into one text: st, nd, rd, th and th. The last comes from 11, which
    // takes th although it ends in 1.
    EXPECT_EQ(PlaceSuffix(1) + PlaceSuffix(2) + PlaceSuffix(3) + PlaceSuffix(4) + PlaceSuffix(11), "stndrdthth");
}

using PlaceNames = LocalizationFixture;

TEST_F(PlaceNames, APlaceReadsInThePlayersLanguage) {
    LocalizationManager& manager = start_manager();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"English", "st", "th"}, {"French", "er", "e"}, {"German", ".", "."},
        {"Korean", "위", "위"},  {"Spanish", "º", "º"}, {"Vietnamese", "", ""},
    };
    // Place 1 has an ending of its own in some languages, such as er and e in French, while others
    // use one for all or none. Place 16 stands for the ordinary case.
    for (const auto& [language, first, other] : cases) {
        manager.ChooseLanguage(language);
        EXPECT_EQ(PlaceSuffix(1), first) << language;
        EXPECT_EQ(PlaceSuffix(16), other) << language;
    }
}

}  // namespace
}  // namespace gb
