// The goal files and the calendar's table are checked as they are read: a fault names the file and the place.

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "daily/calendar/daily_rewards_table.h"
#include "daily/missions/mission_data.h"
#include "data/player_fixture.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/system/scratch_folder.h"

namespace gb {
namespace {

// Feeds faulty tables to the readers and checks both the message and what is left of the data. The
// XML readers go through Resources, which the fixture points at a scratch folder, so write() has
// to come before the read; the calendar reader is handed its JSON directly. Warnings and errors
// are collected in logged, which is emptied before each new read. After a fault the XML readers
// keep the groups already read, while the calendar reader leaves the caller's table unchanged.
struct DailyTables : testing::PlayerFixture {
    std::vector<std::string> logged;
    testing::ScratchFolder scratch;
    // Refers into scratch, so scratch has to stay declared above it.
    const std::filesystem::path& folder = scratch.path();
    DailyTables() {
        log::set_listener([this](log::Level level, std::string_view line) {
            if (level >= log::Level::Warning) logged.emplace_back(line);
        });
        // An ofstream creates a file but not its folder, so without this write() would silently
        // write nothing.
        std::filesystem::create_directories(folder / "Tables");
        Resources::set_override_folder(folder);
    }
    // Both settings are global and the listener holds this fixture's address, so they must not
    // outlive it.
    ~DailyTables() override {
        Resources::set_override_folder({});
        log::set_listener({});
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // reader opens it; an earlier file of that name is replaced.
    void write(const char* name, const char* text) { std::ofstream(folder / "Tables" / name) << text; }
};

TEST_F(DailyTables, AGoalFileFaultNamesItsPlaceAndKeepsTheGroupsBeforeIt) {
    struct Case {
        const char* file;
        const char* expected;
    };
    // One fault each: a group whose levels start at 2, a target that is no number, a negative
    // reward, and a first group numbered 3.
    const Case cases[] = {
        {R"(<A><G level="1"><L level="1" target="5" reward="1"/></G><G level="2"><L level="2" target="5" reward="1"/></G></A>)",
         "group 2: L.level"},
        {R"(<A><G level="1"><L level="1" target="x" reward="1"/></G></A>)", "group 1: L.target"},
        {R"(<A><G level="1"><L level="1" target="5" reward="-1"/></G></A>)", "group 1: L.reward"},
        {R"(<A><G level="3"/></A>)", "group 1: level must be 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        logged.clear();
        write("Achievement.xml", c.file);
        const auto table = read_achievements();
        ASSERT_FALSE(logged.empty());
        EXPECT_THAT(logged.front(), ::testing::StartsWith("failed load achievement: Tables/Achievement"));
        EXPECT_THAT(logged.front(), ::testing::HasSubstr(c.expected));
    }
    // The first case again: its group 1 is good and stays, and only the faulty group 2 is lost.
    write("Achievement.xml", cases[0].file);
    EXPECT_EQ(read_achievements().size(), 1u);
    // The mission file's faults have no such prefix.
    logged.clear();
    write("DailyMission.xml", R"(<M><G id="1"><V id="2" target="5" reward="1"/></G></M>)");
    EXPECT_TRUE(read_daily_missions().empty());
    ASSERT_FALSE(logged.empty());
    EXPECT_THAT(logged.front(), ::testing::StartsWith("Tables/DailyMission: group 1: V.id"));
}

TEST_F(DailyTables, TheCalendarTableIsCheckedFieldByField) {
    DailyRewardsTable table;
    EXPECT_TRUE(read_daily_rewards(R"({"coinsPerDay": 20, "calendar": [{"day": 30, "boosters": ["Dragon"]}],
                                       "chestCoins": [1, 2, 3]})",
                                   table));
    EXPECT_EQ(table.coinsPerDay, 20);
    // Days count from 1, so day 30 is at index 29; a day that is not listed, such as day 3 at
    // index 2, has no boosters.
    EXPECT_EQ(table.calendarBoosters[29], std::vector<BoostType>{BoostType::Dragon});
    EXPECT_TRUE(table.calendarBoosters[2].empty());
    const char* faults[] = {
        R"({"coinsPerDay": 0, "calendar": [], "chestCoins": [1, 2, 3]})",
        R"({"coinsPerDay": 10, "calendar": [{"day": 31, "boosters": ["Dragon"]}], "chestCoins": [1, 2, 3]})",
        R"({"coinsPerDay": 10, "calendar": [{"day": 3, "boosters": ["Nothing"]}], "chestCoins": [1, 2, 3]})",
        R"({"coinsPerDay": 10, "calendar": [], "chestCoins": [1, 2]})",
    };
    for (const char* json : faults) {
        SCOPED_TRACE(json);
        logged.clear();
        // The copy holds 20 coins per day and the faulty files hold 0 or 10, so a table changed
        // halfway would show.
        DailyRewardsTable kept = table;
        EXPECT_FALSE(read_daily_rewards(json, kept));
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged.front(), ::testing::HasSubstr("Design/daily_rewards"));
        EXPECT_EQ(kept.coinsPerDay, 20);  // the table as it was
    }
}

}  // namespace
}  // namespace gb
