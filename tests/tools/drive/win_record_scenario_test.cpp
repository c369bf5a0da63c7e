// A win is recorded a second after its screen opens; a player who closes the game before then, or sends it to the
// background where it is killed, still finds it recorded once: the level's stars, the next level open, the highest
// level and the day's missions, or for a daily challenge only its score total and missions.

#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "level/mainscript.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevel = 30;
constexpr int kChallengeLevel = 23;  // the challenge table's first band plays story level 23
constexpr int kPlayerLevel = 34;
constexpr int kMoves = 3;
constexpr const char* kNow = "2026-12-30T10:00:00";
constexpr int kDayOfYear = 364;  // of kNow
// Today's missions: variant 1 of the first counts the moves of won levels, variant 0 of the second the wins in a row,
// the sixth the levels won.
constexpr const char* kMissions = "1-1-0-0-0,2-0-0-0-0,3-0-0-0-0,4-0-0-0-0,5-0-0-0-0,6-0-0-0-0,7-0-0-0-0,";

// Two rows of blue around a cat and only blue to shoot: the first shot wins.
std::filesystem::path one_shot_levels(const char* name, int number) {
    auto level = gb::testing::LevelFile::playable(kMoves, 1);
    level.set("FirstColor", "1").set("prob_blue", "1");
    constexpr int kBlue = 1, kBlueCat = 7;
    for (int column = 0; column < 12; ++column) level.tile(0, column, kBlue);
    for (int column = 0; column < 11; ++column) level.tile(1, column, column == 5 ? kBlueCat : kBlue);
    return level.write_alone(name, number);
}

int mission(int group) {
    return DataCache::dataMissionDailyCache.at(group - 1).Value;
}

struct Counts {
    int levelsWon, movesOfWins, winsInARow;
    long long scoreTotal;
    bool operator==(const Counts&) const = default;
};
Counts counts() {
    return {mission(6), mission(1), mission(2), static_cast<long long>(VariableSystem::HighScore())};
}
std::string dump(const Counts& c) {
    return fmt::format("won {} moves {} row {} total {}", c.levelsWon, c.movesOfWins, c.winsInARow, c.scoreTotal);
}

void set_up_player(Driver& driver, int levelMax) {
    std::string levels;
    for (int level = 1; level < levelMax; ++level) levels += std::to_string(level) + "-500-2-1,";
    for (const std::string& line :
         {std::string("set LauchedPolicy 1"), std::string("set keyStory 1"), std::string("set RateGame 1"),
          "set levelMax " + std::to_string(levelMax), "set Level_data_key \"" + levels + "\"",
          std::string("set YourIslandFirstOpen 1"), "set keyNextDaily " + std::to_string(kDayOfYear),
          "set keyPrevDay " + std::to_string(kDayOfYear), "set DayOfYearPack " + std::to_string(kDayOfYear),
          fmt::format("set Missiondayly_data_key \"{}\"", kMissions)})
        expect_ok(driver, line);
    for (int world = 2; world <= 4; ++world) expect_ok(driver, fmt::format("set KeyShowFirstWorld{} \"true\"", world));
}

// How a player leaves: the game closed during the second before the win's record, or sent to the background and
// killed there (the save folder as it is then), or closed once the record is done.
enum class Leave { Close, KilledInTheBackground, CloseAfterTheRecord };

// Runs of the game on one save folder; each level or challenge is won by its first shot, and left from its screen.
struct LeftAfterAWin : ::testing::TestWithParam<Leave> {
    std::filesystem::path save = gb::testing::own_folder("win-record-save");
    std::filesystem::path killed = gb::testing::own_folder("win-record-killed");
    std::unique_ptr<Driver> driver;

    LeftAfterAWin() { clear(); }
    ~LeftAfterAWin() override {
        driver.reset();
        clear();
    }
    void clear() {
        std::filesystem::remove_all(save);
        std::filesystem::remove_all(killed);
    }
    nlohmann::json ok(std::string_view line) { return expect_ok(*driver, line); }
    void run(const std::filesystem::path& content, const std::filesystem::path& folder) {
        driver.reset();
        driver = std::make_unique<Driver>(Options{.save = folder, .content = content, .now = kNow});
    }
    // Leaves as the parameter says, then starts the game again on what the leave saved, and launches it.
    void leave_and_relaunch(const std::filesystem::path& content) {
        std::filesystem::path folder = save;
        if (GetParam() == Leave::CloseAfterTheRecord) ok("wait 1.5");
        if (GetParam() != Leave::KilledInTheBackground) {
            ok("quit");
        } else {
            ok("away 0");
            std::filesystem::copy(save, killed, std::filesystem::copy_options::recursive);
            folder = killed;
        }
        EXPECT_TRUE(driver->all_ok());
        run(content, folder);
        ok("launch");
        ok("wait 2");
    }
    void win_by_the_first_shot() {
        ok("shoot 0 4");
        ok("until state Win 5");
    }
};

TEST_P(LeftAfterAWin, ALevelFindsItsStarsTheNextLevelAndTheMissionsCountedOnce) {
    const auto content = one_shot_levels("win-record", kLevel);
    run(content, save);
    set_up_player(*driver, kLevel);
    ok("launch");
    ok("wait 2");
    const Counts before = counts();
    ok(fmt::format("level {}", kLevel));
    ok("until state Playing 20");
    ok("wait 2");
    win_by_the_first_shot();
    ok("until form FormPopupWin 15");
    ASSERT_TRUE(mainscript::Instance);
    const int stars = mainscript::Instance->stars;
    const int score = mainscript::Instance->Score();
    ASSERT_GT(stars, 0);
    ASSERT_EQ(VariableSystem::LevelMax(), kLevel) << "not yet recorded";
    leave_and_relaunch(content);

    EXPECT_EQ(ok("get levelMax")["value"], kLevel + 1);
    const auto& table = DataCache::dataLevelCache;
    ASSERT_GT(table.size(), static_cast<size_t>(kLevel));
    EXPECT_EQ(table[kLevel - 1].Star, stars);
    EXPECT_EQ(table[kLevel - 1].Score, score);
    EXPECT_EQ(table[kLevel].Open, 1) << "the next level";
    const Counts expected{before.levelsWon + 1, before.movesOfWins + kMoves, before.winsInARow + 1,
                          before.scoreTotal + score};
    EXPECT_EQ(counts(), expected) << dump(counts()) << " against " << dump(expected);
    EXPECT_TRUE(driver->all_ok());
}

// The day's challenge plays story level 23 for a player at level 34: its win counts for the missions and the score
// total, and leaves the player's levels as they were.
TEST_P(LeftAfterAWin, AChallengeCountsItsWinOnceAndLeavesTheLevelProgressAlone) {
    const auto content = one_shot_levels("win-record-challenge", kChallengeLevel);
    run(content, save);
    set_up_player(*driver, kPlayerLevel);
    for (const char* line : {"launch", "wait 8.2", "tap MenuControl/play", "until scene MapNew 10", "wait 4"}) ok(line);
    // The next level's popup opens on arrival; the day's calendar and offers were seen.
    ASSERT_TRUE(wait_for(*driver, "FormPopupPlay/close", 3));
    ok("tap FormPopupPlay/close");
    ok("wait 1");
    const auto levels = ok("get Level_data_key")["value"];
    const Counts before = counts();
    ASSERT_TRUE(wait_for(*driver, "Map/dailychallenge", 3));
    ok("tap Map/dailychallenge");
    ASSERT_TRUE(wait_for(*driver, "UIDailyChallenge/play", 4));
    ok("wait 1");
    ok("tap UIDailyChallenge/play");
    ok("until scene DailyChallenge 10");
    ok("until state Playing 20");
    ok("wait 5");
    win_by_the_first_shot();
    ok("until form Result_Pop 15");
    const int score = mainscript::Instance ? mainscript::Instance->Score() : 0;
    leave_and_relaunch(content);

    EXPECT_EQ(ok("get levelMax")["value"], kPlayerLevel);
    EXPECT_EQ(ok("get Level_data_key")["value"], levels);
    const Counts expected{before.levelsWon + 1, before.movesOfWins + kMoves, before.winsInARow + 1,
                          before.scoreTotal + score};
    EXPECT_EQ(counts(), expected) << dump(counts()) << " against " << dump(expected);
    EXPECT_TRUE(driver->all_ok());
}

std::string LeaveName(const ::testing::TestParamInfo<Leave>& info) {
    switch (info.param) {
        case Leave::Close: return "Closed";
        case Leave::KilledInTheBackground: return "KilledInTheBackground";
        case Leave::CloseAfterTheRecord: return "ClosedAfterTheRecord";
    }
    return "";
}
INSTANTIATE_TEST_SUITE_P(Leaves, LeftAfterAWin,
                         ::testing::Values(Leave::Close, Leave::KilledInTheBackground, Leave::CloseAfterTheRecord),
                         LeaveName);

}  // namespace
}  // namespace gb::drive
