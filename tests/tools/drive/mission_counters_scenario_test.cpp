// Play feeds the day's missions and the achievements where it happens, as a player plays by input alone: arriving on
// the map, a won level, a lost one given up from the out-of-moves offer, a replay of a level already scored, the bar
// boosters and the coins spent on a paid spin of the wheel; the end of a level scene saves them.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "level/level_data.h"
#include "platform/content/resources.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kWonLevel = 26;   // a board of one colour, which the bot finishes
constexpr int kLostLevel = 28;  // with two moves, too few for the bot
constexpr int kLostMoves = 2;
constexpr int kBoosterLevel = 30;
constexpr const char* kGiveUp = "PreGameOver/giveup";  // the out-of-moves offer
constexpr int kDayOfYear = 364;                        // the driver's 30 December 2026

std::filesystem::path counters_content() {
    auto folder = gb::testing::own_folder("mission-counters");
    std::filesystem::create_directories(folder / "Levels");
    const std::string level =
        Resources::read_file(Resources::default_content_folder() / "Levels" / "28.xml").value_or("");
    std::ofstream(folder / "Levels" / "28.xml") << with_moves(level, kLostMoves);
    auto won = gb::testing::LevelFile::playable(10, 1);
    won.set("FirstColor", "1").set("prob_blue", "1");
    constexpr int kBlue = 1, kBlueCat = 7;
    for (int column = 0; column < 12; ++column) won.tile(0, column, kBlue);
    for (int column = 0; column < 11; ++column) won.tile(1, column, column == 5 ? kBlueCat : kBlue);
    std::ofstream(folder / "Levels" / (std::to_string(kWonLevel) + ".xml")) << won.text();
    return folder;
}

int achievement(int group) {
    return DataCache::dataAchievementCache.at(group - 1).Value;
}
int mission(int group) {
    return DataCache::dataMissionDailyCache.at(group - 1).Value;
}

struct MissionCounters : ScenarioTest {
    MissionCounters() : ScenarioTest({.content = counters_content(), .now = "2026-12-30T10:00:00"}) {}

    void arrive() {
        std::string levels;
        for (int level = 1; level < kWonLevel; ++level) levels += std::to_string(level) + "-500-2-1,";
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set RateGame 1");
        ok("set coin 600");
        ok("set levelMax " + std::to_string(kWonLevel));
        ok("set Level_data_key \"" + levels + "\"");
        for (int world = 2; world <= 4; ++world) ok("set KeyShowFirstWorld" + std::to_string(world) + " \"true\"");
        // Today's variants: pop bubbles (moves of won levels), win in a row, and the fixed ones.
        ok("set keyNextDaily " + std::to_string(kDayOfYear));
        ok("set Missiondayly_data_key \"1-1-0-0-0,2-0-0-0-0,3-0-0-0-0,4-0-0-0-0,5-0-0-0-0,6-0-0-0-0,7-0-0-0-0,\"");
        ok("launch");
        ok("wait 8.2");
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        ok("wait 2");
    }
    // The level as the driver loads it, once its partners' items are set and the shooter is armed.
    void play(int level) {
        ok("level " + std::to_string(level));
        ok("until state Playing 20");
        ok("wait 5");
    }
};

TEST_F(MissionCounters, AreFedWhereThingsHappenInPlay) {
    arrive();
    EXPECT_EQ(mission(4), 0) << "a visit to the map is no share";

    // A won level that opens the next one.
    play(kWonLevel);
    const int moves = static_cast<int>(LevelData::MaxAmount);
    ASSERT_GT(moves, 0);
    const int stars = achievement(4), score = achievement(12), freed = achievement(3), spentMoves = achievement(2);
    const int targets = ok("board")["targets"].size();
    EXPECT_EQ(ok("autoplay")["result"], "won");
    ok("wait 3");
    EXPECT_EQ(mission(6), 1);
    EXPECT_EQ(mission(2), 1);
    EXPECT_EQ(mission(1), moves);
    EXPECT_EQ(achievement(2) - spentMoves, moves);
    EXPECT_EQ(achievement(10), 1);
    EXPECT_GT(achievement(4), stars);
    EXPECT_GT(achievement(12), score);
    if (targets > 0) {
        EXPECT_GT(achievement(3), freed);
    }

    // A lost level breaks the run of wins; giving it up counts its moves.
    play(kLostLevel);
    ASSERT_EQ(static_cast<int>(LevelData::MaxAmount), kLostMoves);
    EXPECT_EQ(ok("autoplay")["result"], "lost");
    ok("wait 2.5");
    EXPECT_EQ(achievement(11), 1);
    EXPECT_EQ(mission(2), 0);
    const int beforeGivingUp = achievement(2);
    ASSERT_TRUE(wait_for(kGiveUp, 6));
    ok(std::string("tap ") + kGiveUp);
    ok("until form FormGameOver 8");
    EXPECT_EQ(achievement(2) - beforeGivingUp, kLostMoves);

    // A replay of a level that already has a score.
    const int retries = achievement(6);
    play(kWonLevel);
    EXPECT_EQ(achievement(6), retries + 1);

    // The bar boosters: every one counts, Poseidon also on his own.
    ok("set RainBow 1");
    ok("set Dragon 1");
    play(kBoosterLevel);
    const int used = achievement(1), boosters = mission(3), poseidon = achievement(13);
    ok("tap GamePlay/booster/RainBow");
    ok("wait 0.3");
    ok("shoot 0 3");
    ok("wait 2");
    ok("tap GamePlay/booster/Dragon");
    ok("wait 0.3");
    EXPECT_EQ(achievement(1) - used, 2);
    EXPECT_EQ(mission(3) - boosters, 2);
    EXPECT_EQ(achievement(13) - poseidon, 1);

    // Coins spent on a paid spin, which is also a spin.
    ok("tap GamePlay/pause");
    ASSERT_TRUE(wait_for("FormPause/home", 3));
    ok("tap FormPause/home");
    if (wait_for("FormQuit/quit", 2)) ok("tap FormQuit/quit");
    ok("until scene MapNew 10");
    ok("wait 4");
    // The level scene's end wrote the progress: the loss stands in the saved achievements.
    const std::string saved = ok("get Achievement_data_key")["value"];
    EXPECT_NE(saved.find(",11-1-1-"), std::string::npos) << saved;
    for (int step = 0; step < 6 && !can_tap("Map/luckywheel"); ++step) {
        const auto screen = ok("screen");
        for (const auto& b : screen["buttons"]) {
            const std::string name = b["name"];
            if (name.ends_with("/close") && !name.starts_with("Map")) {
                ok("tap " + name);
                break;
            }
        }
        ok("wait 1");
    }
    const int spent = achievement(7), spins = achievement(8);
    ok("tap Map/luckywheel");
    ASSERT_TRUE(wait_for("UILuckyWheel/tab/1", 3));
    ok("wait 1");
    ok("tap UILuckyWheel/tab/1");
    ASSERT_TRUE(wait_for("FormLuckyWheelNormal/pay", 3));
    ok("tap FormLuckyWheelNormal/pay");
    ok("wait 8");
    EXPECT_EQ(achievement(7) - spent, 250);
    EXPECT_EQ(achievement(8) - spins, 1);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
