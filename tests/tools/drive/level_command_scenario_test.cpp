// The driver's level command starts a numbered level or an island mini game by its name.

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "data/variable_system.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

TEST(LevelCommand, StartsAMiniGameByNameAndALevelByNumber) {
    Driver driver({});
    EXPECT_EQ(driver.execute("level GodSea1")["ok"], true);
    EXPECT_EQ(VariableSystem::MiniGameMode(), "GodSea1");
    EXPECT_EQ(driver.execute("until state Playing 20")["ok"], true);
    EXPECT_EQ(driver.execute("level 30")["ok"], true);
    EXPECT_EQ(VariableSystem::MiniGameMode(), "None");
    EXPECT_EQ(VariableSystem::levelCurrent, 30);
    EXPECT_EQ(driver.execute("level 0")["ok"], false);
}

// A new player after another in one process (the driver's relaunch, as a fresh process would run it) plays the
// level asked for, not the highest one of the player before, and from the shipped levels, not from the folder that
// the player before was given.
TEST(LevelCommand, ANewPlayerAfterAnotherPlaysTheShippedLevelAskedFor) {
    constexpr int kFolderMoves = 3;  // the folder's level 40; the shipped one, tuned, has more
    {
        Driver before({.content = gb::testing::LevelFile::playable(kFolderMoves, 1).write_alone("level-command", 40)});
        EXPECT_EQ(before.execute("level 40")["ok"], true);
        EXPECT_EQ(before.execute("until state Playing 20")["ok"], true);
        EXPECT_EQ(before.execute("board")["moves"], kFolderMoves);
    }
    Driver driver({});
    EXPECT_EQ(driver.execute("level 3")["ok"], true);
    EXPECT_EQ(driver.execute("until state Playing 20")["ok"], true);
    EXPECT_EQ(driver.execute("board")["level"], 3);
    EXPECT_EQ(driver.execute("get levelMax")["value"], 3);
    EXPECT_EQ(driver.execute("level 40")["ok"], true);
    EXPECT_EQ(driver.execute("until state Playing 20")["ok"], true);
    EXPECT_NE(driver.execute("board")["moves"], kFolderMoves);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
