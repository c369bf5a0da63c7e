// The bot counts every bubble it sends off, whether or not the bubble matches where it lands.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevel = 30;
constexpr int kMoves = 2;

// One row of red, blue and green in turn around a cat, so no shot of the level's two finds two of its colour to
// join: every shot lands without popping anything.
std::filesystem::path no_matches() {
    return gb::testing::LevelFile::unmatched_row(kMoves).write_alone("bot-shots", kLevel);
}

struct BotShots : ScenarioTest {
    BotShots() : ScenarioTest(Options{.content = no_matches()}) {}
};

TEST_F(BotShots, ShotsThatMatchNothingAreCounted) {
    ok("set LauchedPolicy 1");
    ok("set RateGame 1");
    ok("level " + std::to_string(kLevel));
    ok("until state Playing 30");
    ok("wait 2");
    const auto played = ok("autoplay casual 1");
    EXPECT_EQ(ok("board")["moves"], 0) << played.dump();
    EXPECT_EQ(played["shots"], kMoves) << played.dump();
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
