/*
 * Checks how the player's progress is turned into short texts in the preferences and back into the
 * caches of DataCache. A typical test writes a text, calls a getter, then compares both the filled
 * cache and the text saved again. Records end with a comma and their fields are split by dashes,
 * so a cut text can lose fields, whole records or both. The caches and preferences are shared
 * static state, so a text must be set before its getter runs. LevelMax has to be set before the
 * level table is loaded too, because the result depends on both.
 */
#include "data/data_cache.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_cache/table_text.h"
#include "data/player_fixture.h"
#include "platform/base/log.h"
#include "platform/system/scratch_folder.h"

namespace gb {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

// Start runs in the constructor, after the PlayerFixture base is built and before any test body,
// so the tests can set VariableSystem values at once.
struct ProgressTables : testing::PlayerFixture {
    ProgressTables() { VariableSystem::Start(); }
    // Each getter loads one table into its cache and, when nothing is saved yet, writes the
    // first-run text. Tests that damage several texts set them all before calling this.
    static void load_all() {
        DataCache::GetInforUser();
        DataCache::GetLevelData();
        DataCache::GetDataRacerTournament();
        DataCache::GetDataUsingItem();
        DataCache::GetAchievementCacheData();
        DataCache::GetMissionDailyCache();
    }
    static std::vector<std::string> records(std::string_view key) { return table_text::Records(Prefs::get_text(key)); }
    // A level text of the given length: every level open and won with 2 stars up to won_up_to.
    static std::string levels(int count, int won_up_to) {
        // levels(3, 2) gives "1-1000-2-1,2-1000-2-1,3-0-0-0,". The level after the last won one is
        // left closed, so any opening seen later was done by the loader.
        std::string text;
        for (int level = 1; level <= count; ++level)
            text += level <= won_up_to ? table_text::Record(level, 1000, 2, 1) : table_text::Record(level, 0, 0, 0);
        return text;
    }
};

TEST_F(ProgressTables, AFirstRunWritesEveryTableInItsFirstForm) {
    load_all();
    const auto level_records = records(DataCache::Level_data_key);
    ASSERT_EQ(level_records.size(), 1210u);
    // The fields are level, score, stars and open. Only level 1 starts open.
    EXPECT_EQ(level_records[0], "1-0-0-1");
    EXPECT_EQ(level_records[1209], "1210-0-0-0");
    EXPECT_EQ(Prefs::get_text(DataCache::InforUser_data_key), "fbID-User-1-0-0-50-0");
    EXPECT_EQ(records(DataCache::Achievement_data_key).size(), 13u);
    EXPECT_EQ(records(DataCache::Achievement_data_key)[12], "13-1-0-0");
    EXPECT_EQ(records(DataCache::RaceTournament_data_key).size(), 40u);
    EXPECT_EQ(records(DataCache::RaceTournament_data_key)[39], "40-0-0-0");
    EXPECT_EQ(Prefs::get_text(DataCache::UsingItem_data_key), "0-0-0-0");

    const auto missions = DataCache::dataMissionDailyCache;
    ASSERT_EQ(missions.size(), 7u);
    // Groups count from 1 and the list from 0. Groups 3 and 6 must start at level 0, while groups
    // 5 and 7 may start anywhere in a range, so only their bounds are checked.
    for (int group = 1; group <= 7; ++group) EXPECT_EQ(missions[static_cast<size_t>(group - 1)].Group, group);
    EXPECT_EQ(missions[2].Level, 0);
    EXPECT_EQ(missions[5].Level, 0);
    EXPECT_THAT(missions[6].Level, AllOf(Ge(0), Le(1)));
    EXPECT_THAT(missions[4].Level, AllOf(Ge(0), Le(5)));
    EXPECT_EQ(DataCache::dataLevelCache[0].Open, 1);
    EXPECT_EQ(DataCache::dataLevelCache[1].Open, 0);
}

// New levels must not skip one for players who had not reached or not won the old last level.
TEST_F(ProgressTables, ANewVersionsLevelsOpenTheNextOneOnlyAfterTheOldLastWasWon) {
    struct Case {
        int level_max, won_up_to, expected_max;
    };
    // In all three cases the table grows from 1200 to 1210 records and record 1201 is saved as
    // open. LevelMax moves only in the first case, where level 1200 was both reached and won. In
    // the others it stays at 1200 and 500.
    for (const Case c : {Case{1200, 1200, 1201}, Case{1200, 1199, 1200}, Case{500, 499, 500}}) {
        Prefs::set_text(DataCache::Level_data_key, levels(1200, c.won_up_to));
        VariableSystem::LevelMax(c.level_max);
        DataCache::GetLevelData();
        const auto saved = records(DataCache::Level_data_key);
        ASSERT_EQ(saved.size(), 1210u);
        EXPECT_EQ(saved[1200], "1201-0-0-1");
        EXPECT_EQ(saved[1201], "1202-0-0-0");
        EXPECT_EQ(VariableSystem::LevelMax(), c.expected_max) << c.level_max << " " << c.won_up_to;
        EXPECT_FALSE(DataCache::isUpdateLimitData);
    }
}

// A damaged level table must not hide the levels the player has reached, which the map shows by their records.
TEST_F(ProgressTables, ALostOrDamagedLevelTableKeepsTheReachedLevelsOpen) {
    // An empty text, one with no usable record, and one cut to five records that marks level 2
    // closed. With LevelMax at 3, the record at index 2 must be open and the one at index 3 must
    // stay closed, so the repair opens nothing beyond the reached level.
    for (const char* text : {"", "x", "1-10-3-1,2-0-0-0,3-5-1-0,4-0-0-0,5-0-0-0,"}) {
        Prefs::set_text(DataCache::Level_data_key, text);
        VariableSystem::LevelMax(3);
        DataCache::GetLevelData();
        const auto& level = DataCache::dataLevelCache;
        EXPECT_EQ(level[0].Open, 1) << text;
        EXPECT_EQ(level[2].Open, 1) << text;
        EXPECT_EQ(level[3].Open, 0) << text;
        EXPECT_EQ(VariableSystem::LevelMax(), 3) << text;
    }
}

TEST_F(ProgressTables, AShortRaceTableGrowsWithEmptyRaces) {
    std::string text;
    // Fills 30 of the 40 races. The time is kept as text, and its colon clashes with neither the
    // dash nor the comma that split the table.
    for (int race = 1; race <= 30; ++race) text += table_text::Record(race, std::string("12:30"), 2, 1);
    Prefs::set_text(DataCache::RaceTournament_data_key, text);
    DataCache::GetDataRacerTournament();
    ASSERT_EQ(DataCache::dataRacerCache.size(), 40u);
    EXPECT_EQ(DataCache::dataRacerCache[29].TimeInTour, "12:30");
    EXPECT_EQ(records(DataCache::RaceTournament_data_key)[30], "31-0-0-0");

    // The first argument is a position from 0, so 0 changes race 1. The text is read back with no
    // save call between, so the update itself must write it.
    DataCache::UpdateRacerDataIndex(0, "03:07", 2, 1);
    EXPECT_EQ(records(DataCache::RaceTournament_data_key)[0], "1-03:07-2-1");
}

// A table that grew is padded in silence; one cut inside its last record says so.
TEST_F(ProgressTables, ARaceTableCutInsideARecordIsNamedInAWarning) {
    std::vector<std::string> warnings;
    log::set_listener([&](log::Level level, std::string_view line) {
        if (level >= log::Level::Warning) warnings.emplace_back(line);
    });
    for (const auto* text : {"1-0-0-0,2-0-0-0,", "1-0-0-0,2-0"}) {
        warnings.clear();
        Prefs::set_text(DataCache::RaceTournament_data_key, text);
        DataCache::GetDataRacerTournament();
        EXPECT_EQ(DataCache::dataRacerCache.size(), 40u) << text;
        const bool named = std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
            return line.find(DataCache::RaceTournament_data_key) != std::string::npos;
        });
        // The expected answer comes from the text itself: a closing comma means the last record is
        // whole and no warning may name the table, while "2-0" at the end must give one.
        EXPECT_EQ(named, std::string_view(text).back() != ',') << text;
    }
    // The listener holds a reference to the local warnings list, so it must be removed before the
    // test returns.
    log::set_listener({});
}

// Damaged texts cost only what they lost, and never the start of the game.
TEST_F(ProgressTables, MissingFieldsAndRecordsTakeTheirFirstRunValues) {
    // Each text is damaged in its own way: letters in a number, records cut short, and records
    // left out. The checks below tell a field that was read from one that was filled in.
    Prefs::set_text(DataCache::Level_data_key, "1-10-3-1,2-abc-1-1,3-50,");
    Prefs::set_text(DataCache::InforUser_data_key, "1234-Mara");
    Prefs::set_text(DataCache::Achievement_data_key, "1-3-40-1,2-2,");
    Prefs::set_text(DataCache::Missiondaily_data_key, "1-4-9-0-1,");
    Prefs::set_text(DataCache::UsingItem_data_key, "7");
    load_all();

    const auto& level = DataCache::dataLevelCache;
    EXPECT_EQ(level[1].Score, 0);  // letters read 0
    EXPECT_EQ(level[1].Star, 1);
    EXPECT_EQ(level[2].Score, 50);
    EXPECT_EQ(level[2].Star, 0);
    EXPECT_EQ(level[2].Open, 0);

    const auto& user = DataCache::dataInforUserCache.at(0);
    EXPECT_EQ(user.Fb_Id, "1234");
    EXPECT_EQ(user.Name, "Mara");
    EXPECT_EQ(user.Level, 1);
    EXPECT_EQ(user.Coins, 50);

    const auto& achievements = DataCache::dataAchievementCache;
    ASSERT_EQ(achievements.size(), 13u);
    EXPECT_EQ(achievements[0].Value, 40);
    EXPECT_EQ(achievements[1].Level, 2);
    EXPECT_EQ(achievements[1].Value, 0);
    // Group 13 is not in the saved text at all, so its record is built anew and starts at level 1,
    // not 0.
    EXPECT_EQ(achievements[12].Group, 13);
    EXPECT_EQ(achievements[12].Level, 1);

    const auto& missions = DataCache::dataMissionDailyCache;
    ASSERT_EQ(missions.size(), 7u);
    EXPECT_EQ(missions[0].Value, 9);
    EXPECT_EQ(missions[6].Group, 7);
    EXPECT_EQ(missions[6].Value, 0);
    EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingRainbow, 7);
    EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingGodSea, 0);
}

TEST_F(ProgressTables, SavedTablesSurviveAReopenOfThePreferences) {
    testing::ScratchFolder folder;
    // The fixture's Start ran before this file was opened, so it is repeated here and again after
    // the reopening.
    Prefs::open(folder / "prefs.db");
    VariableSystem::Start();
    load_all();
    // The arguments are score, stars, level and open. The level counts from 1 here, unlike the
    // position in UpdateRacerDataIndex, so the first call changes dataLevelCache[0].
    DataCache::UpdateLevelScore(4200, 3, 1, 1);
    DataCache::UpdateLevelScore(0, 0, 2, 1);
    DataCache::UpdateLevelScore(1, 1, 5000, 1);  // no such level: nothing
    DataCache::AddAchievmentCache(7, 120, 0);
    DataCache::dataUsingItemCache.timesUsingGodSea = 2;
    VariableSystem::LevelMax(2);
    VariableSystem::HighScore(4200);
    VariableSystem::AddStar(3);
    // Everything has to be written before close. The caches are static and outlive it, so the
    // later checks on them count only because load_all reads the tables again.
    DataCache::SaveLevelData(false);
    DataCache::SaveAchievementCache(false);
    DataCache::SaveDataUsingItem(false);
    DataCache::SaveInforUser("");
    Prefs::close();

    Prefs::open(folder / "prefs.db");
    VariableSystem::Start();
    load_all();
    EXPECT_EQ(DataCache::dataLevelCache[0].Score, 4200);
    EXPECT_EQ(DataCache::dataLevelCache[1].Open, 1);
    EXPECT_EQ(DataCache::dataAchievementCache[6].Value, 120);
    EXPECT_EQ(DataCache::dataAchievementCache[6].Level, 1);
    EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingGodSea, 2);
    // After id and name come the level 2 from LevelMax, the high score 4200, the 3 stars and the
    // 50 starting coins.
    EXPECT_EQ(Prefs::get_text(DataCache::InforUser_data_key), "fbID-User-2-4200-3-50-0");
}

// The server's copy replaces the achievements only when it has more than five comma-separated parts.
TEST_F(ProgressTables, AServerCopyOfTheAchievementsReplacesThemOnlyPastFiveParts) {
    struct Case {
        const char* text;
        int firstValue;  // of group 1 afterwards
    };
    const Case cases[] = {
        {"1-1-77-0,2-1-0-0,3-1-0-0,4-1-0-0,5-1-0-0", 0},    // five parts: kept
        {"1-1-77-0,2-1-0-0,3-1-0-0,4-1-0-0,5-1-0-0,", 77},  // a sixth, empty part: replaced
        {"1-1-77-0,2-1-0-0,3-1-0-0,4-1-0-0,5-1-0-0,6-1-0-0", 77},
    };
    for (const Case& c : cases) {
        load_all();
        // Set to 0 so that a 77 can come only from this case's server text and not from the case
        // before.
        DataCache::dataAchievementCache[0].Value = 0;
        DataCache::RestoreUserData(10, c.text);
        EXPECT_EQ(DataCache::dataAchievementCache[0].Value, c.firstValue) << c.text;
    }
}

}  // namespace
}  // namespace gb
