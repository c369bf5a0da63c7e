// The driver's level command starts a numbered level or an island mini game by its name.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gb::drive
