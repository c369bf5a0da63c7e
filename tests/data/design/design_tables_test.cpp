// The design tables as shipped, and what the loader says about a broken one.

#include "data/design/design_tables.h"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/design/design_names.h"
#include "platform/render/sprites.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

// The last story level, matching the 1210 records of the saved level table. When levels are added
// this must rise with them, or the daily challenge check below stops short of the new ones.
constexpr int kLevels = 1210;

// The tables are loaded again for each test. A constructor cannot use the ASSERT macros, so a
// failed load is reported but the test body still runs; tests that index or dereference check for
// themselves first.
struct ShippedTables : EngineFixture {
    DesignTables tables;
    ShippedTables() { EXPECT_TRUE(LoadDesignTables(tables)); }
};

TEST_F(ShippedTables, EveryBoosterForSaleHasAPriceAndABakedIcon) {
    // These are the numeric values of BoostType, so reordering that enum changes which rows are
    // checked. 12 is not in the list.
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}) {
        const auto row = std::find_if(tables.boosters.begin(), tables.boosters.end(),
                                      [&](const BoosterInformation& b) { return static_cast<int>(b.Type) == type; });
        ASSERT_NE(row, tables.boosters.end()) << "booster " << type;
        EXPECT_GT(row->Price, 0) << row->Name;
        EXPECT_FALSE(Sprites::is_missing(Sprites::find(row->Icon))) << row->Icon;
    }
}

TEST_F(ShippedTables, RacesStartAtTheirGateAndEachHasRewardsAndAPace) {
    ASSERT_FALSE(tables.lstRaceTournament.empty());
    // The saved race table holds 40 records, one for each race, so a 41st race would have no place
    // for its result.
    EXPECT_LE(tables.lstRaceTournament.size(), 40u);
    EXPECT_EQ(tables.lstRaceTournament.front().beginLevel, 23);
    EXPECT_LE(tables.lstRaceTournament.back().targetLevel, kLevels);
    // Only the counts are compared here: one pace row for each race, each with seven entries.
    EXPECT_EQ(tables.lstRankRaceTournamentBase.size(), tables.lstRaceTournament.size());
    for (const auto& pace : tables.lstRankRaceTournamentBase) EXPECT_EQ(pace.lstRankBase.size(), 7u);
}

// A duel's done flag is saved by its row's position: rows may be appended, never moved. These are the first rows
// as they shipped.
TEST_F(ShippedTables, DuelRowsKeepTheirPositions) {
    // A new duel put between 15 and 25 would push 25 to index 2 and fail here, while one added
    // after the last row passes.
    const std::vector<int> shipped = {15, 25, 35, 45, 55, 65, 75, 85, 95, 105};
    ASSERT_GE(tables.lstPVP.size(), shipped.size());
    for (size_t i = 0; i < shipped.size(); ++i) EXPECT_EQ(tables.lstPVP[i].Level, shipped[i]) << "row " << i;
    for (const auto& duel : tables.lstPVP) EXPECT_LE(duel.Level, kLevels);
}

TEST_F(ShippedTables, EveryHighestLevelFromTheGateHasADailyChallengeOfStoryLevelsAlreadyPlayed) {
    // Walks through each level instead of comparing the ends of the bands, so a gap between two
    // bands is found and named by its level.
    for (int level = 23; level <= kLevels; ++level) {
        const auto entry =
            std::find_if(tables.lstDailyChallenge.begin(), tables.lstDailyChallenge.end(),
                         [&](const DailyChallenge& e) { return e.LevelStoryMin <= level && level <= e.LevelStoryMax; });
        ASSERT_NE(entry, tables.lstDailyChallenge.end()) << "level " << level;
        // LevelMaxSelect is a position counted from 1, and the value found there is a story level.
        // With the list 5, 15 and a LevelMaxSelect of 2, the hardest level is 15, which suits a
        // band starting at 23. Comparing with the band's lowest level covers every player in it.
        const int hardest = tables.lstLevelDailyChallenge[static_cast<size_t>(entry->LevelMaxSelect - 1)];
        EXPECT_LE(hardest, entry->LevelStoryMin) << "level " << level;
    }
}

// Screens index these tables by race type, duel level, band and random reward without checking what they find.
TEST_F(ShippedTables, RacesDuelsGiftsAndChallengesHoldWhatTheirScreensIndex) {
    // Starts at 1 because each race is compared with the one before it. Two races with the same
    // beginLevel fail as well.
    for (size_t i = 1; i < tables.lstRaceTournament.size(); ++i)
        EXPECT_LT(tables.lstRaceTournament[i - 1].beginLevel, tables.lstRaceTournament[i].beginLevel) << "race " << i;
    for (const auto& race : tables.lstRaceTournament) {
        // Rewards are matched by race type and not by position, so their rows may stand in any
        // order.
        const auto reward = std::find_if(tables.lstRaceTournamentReward.begin(), tables.lstRaceTournamentReward.end(),
                                         [&](const RaceTournamentReward& r) { return r.raceType == race.type; });
        ASSERT_NE(reward, tables.lstRaceTournamentReward.end()) << static_cast<int>(race.type);
        for (const auto* ranks :
             {&reward->lstRank1Reward, &reward->lstRank2Reward, &reward->lstRank3Reward, &reward->lstRankNormal})
            EXPECT_FALSE(ranks->empty()) << static_cast<int>(race.type);
    }
    std::set<int> duelLevels;
    for (const auto& duel : tables.lstPVP) {
        // insert returns false in second when the level is already in the set, which is how a
        // repeated duel level shows up.
        EXPECT_TRUE(duelLevels.insert(duel.Level).second) << "two duels on level " << duel.Level;
        EXPECT_GT(duel.Coin, 0) << duel.Level;
        EXPECT_GE(duel.RivalBall, 0) << duel.Level;
        EXPECT_FALSE(duel.Rewards.empty()) << duel.Level;
    }
    for (const auto& band : tables.lstRewardGiftBoxVideo) EXPECT_FALSE(band.lstGiftBox.empty());
    for (const auto& entry : tables.lstDailyChallenge) {
        EXPECT_GE(entry.LevelMinSelect, 1) << entry.LevelStoryMin;
        EXPECT_LE(entry.LevelMinSelect, entry.LevelMaxSelect) << entry.LevelStoryMin;
        // Equal to the size is allowed because positions count from 1: in a list of two, 2 is the
        // last valid position and 3 is beyond it.
        EXPECT_LE(entry.LevelMaxSelect, static_cast<int>(tables.lstLevelDailyChallenge.size())) << entry.LevelStoryMin;
        // One drawn kind is saved per challenge, so an entry draws at most one of its rewards.
        EXPECT_EQ(std::ranges::count_if(entry.lstDailyChallengeReward, [](const auto& r) { return r.IsRandomReward; }),
                  1)
            << entry.LevelStoryMin;
    }
}

TEST_F(ShippedTables, RecruitBoxesAndIsland) {
    EXPECT_EQ(tables.lstShareGift.size(), 5u);
    EXPECT_EQ(tables.lstRewardGiftBoxVideo.size(), 7u);
    // The same limit as the loader's, which refuses 30 in the broken cases below.
    EXPECT_GE(tables.YourIslandLevelUnlock, 31);
}

// One bad text and a piece of the log line it must cause. The piece is searched for inside the
// line, so it may leave out the file name or the end of the message.
struct BrokenTable {
    std::string_view file;
    std::string json;
    std::string says;
};

// Builds a full booster table in which only Dragon gets the given price and the other rows cost
// 10. The price is pasted in as raw JSON, so 0 makes a number out of range and "5" with its quotes
// makes a value of the wrong type.
std::string Boosters(std::string_view price) {
    std::string rows;
    for (std::string_view name : BoostTypeNames()) {
        // These five kinds get no row. Rows follow the order of BoostTypeNames, and the expected
        // messages rely on Dragon landing at index 10, so a kind added before it changes that
        // number.
        if (name == "None" || name == "UnLimitTimePlay" || name == "Gold" || name == "RemoveAds" || name == "Random")
            continue;
        rows += std::string(rows.empty() ? "" : ",") + R"({"Name": "b", "Type": ")" + std::string(name) +
                R"(", "Price": )" + std::string(name == "Dragon" ? price : "10") +
                R"(, "Description": "d", "Icon": "icons/dragon"})";
    }
    return R"({"boosters": [)" + rows + "]}";
}

// EngineFixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class BrokenTables : public EngineFixture, public ::testing::WithParamInterface<BrokenTable> {};

// The log names the file and the field, and the tables stay as they were.
TEST_P(BrokenTables, NameTheFileAndTheField) {
    DesignTables tables;
    // Values that no case contains are put in first. If a refused table were written even in part,
    // the 77 or the "kept" row would be changed.
    tables.YourIslandLevelUnlock = 77;
    tables.boosters.push_back({.Name = "kept", .Type = BoostType::Dragon, .Price = 5});
    EXPECT_FALSE(ReadDesignTable(GetParam().file, GetParam().json, tables));
    const bool named = std::any_of(logged().begin(), logged().end(), [](const std::string& line) {
        return line.find(GetParam().says) != std::string::npos;
    });
    EXPECT_TRUE(named) << "expected a line with: " << GetParam().says;
    EXPECT_EQ(tables.YourIslandLevelUnlock, 77);
    // Stops the test on a wrong size, because the next line reads the first row.
    ASSERT_EQ(tables.boosters.size(), 1u);
    EXPECT_EQ(tables.boosters[0].Name, "kept");
}

// A text may break more than one rule, as the first race case does with its empty reward list; the
// test passes if any logged line holds the expected piece. Limits are tried just past their edge:
// a price of 0, a RivalBall of -1, an island level of 30, and a LevelMaxSelect of 3 in a list of
// two. The last text lacks its closing brace, so there is no field to name and only the file is
// expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTables,
    ::testing::Values(
        BrokenTable{design_files::kBoosters, Boosters("0"), "Design/boosters: boosters[10].Price: must be 1 or more"},
        BrokenTable{design_files::kBoosters, R"({"boosters": []})", "boosters: has no row for BlueBallBoost"},
        BrokenTable{design_files::kBoosters, Boosters("\"5\""), "boosters[10].Price: is not a whole number"},
        BrokenTable{design_files::kRaces,
                    R"({"lstRaceTournament": [
                        {"type": "RaceTournament1", "time": 24, "coin": 1, "beginLevel": 30, "targetLevel": 40},
                        {"type": "RaceTournament2", "time": 24, "coin": 1, "beginLevel": 30, "targetLevel": 50}],
                        "lstRaceTournamentReward": [], "lstRankRaceTournamentBase": []})",
                    "Design/race_tournaments: lstRaceTournament[1].beginLevel: must rise"},
        BrokenTable{design_files::kRaces,
                    R"({"lstRaceTournament": [
                        {"type": "RaceTournament1", "time": 24, "coin": 1, "beginLevel": 30, "targetLevel": 40}],
                        "lstRaceTournamentReward": [], "lstRankRaceTournamentBase": []})",
                    "lstRaceTournamentReward: has no row for RaceTournament1"},
        BrokenTable{design_files::kRaces,
                    R"({"lstRaceTournament": [{"type": "RaceTournament41", "time": 1, "coin": 1,
                        "beginLevel": 1, "targetLevel": 2}]})",
                    "lstRaceTournament[0].type: \"RaceTournament41\" is not one of the kinds"},
        BrokenTable{design_files::kDuels,
                    R"({"lstPVP": [{"Level": 15, "Coin": 50, "RivalBall": 3, "Rewards": []},
                                   {"Level": 15, "Coin": 50, "RivalBall": 3, "Rewards": []}]})",
                    "Design/duels: lstPVP[1].Level: has a duel already"},
        BrokenTable{design_files::kDuels, R"({"lstPVP": [{"Level": 15, "Coin": 50, "RivalBall": -1, "Rewards": []}]})",
                    "lstPVP[0].RivalBall: must be 0 or more"},
        BrokenTable{design_files::kGifts, R"({"lstRewardGiftBoxVideo": [{"lstGiftBox": []}]})",
                    "Design/watch_video_gifts: lstRewardGiftBoxVideo: must hold 7 level bands"},
        BrokenTable{design_files::kDailyChallenges,
                    R"({"lstLevelDailyChallenge": [5, 15], "lstDailyChallenge": [{"LevelStoryMin": 23,
                        "LevelStoryMax": 50, "LevelMinSelect": 1, "LevelMaxSelect": 3,
                        "lstDailyChallengeReward": []}]})",
                    "lstDailyChallenge[0].LevelMaxSelect: is beyond lstLevelDailyChallenge"},
        BrokenTable{design_files::kRecruitGifts, R"({"lstShareGift": [{"lstGift": []}]})",
                    "Design/recruit_gifts: lstShareGift[0].lstGift: is empty"},
        BrokenTable{design_files::kIsland, R"({"YourIslandLevelUnlock": 30})",
                    "Design/island: YourIslandLevelUnlock: must be 31 or more"},
        BrokenTable{design_files::kIsland, R"({"YourIslandLevelUnlock": 31)", "Design/island"}));

}  // namespace
}  // namespace gb
