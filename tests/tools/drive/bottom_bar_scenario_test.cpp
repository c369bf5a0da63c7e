// A later player reaches the map by taps, and its bottom bar fans its buttons out, in and out again by taps on the
// menu wheel.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct BottomBarScenario : ScenarioTest {};

TEST_F(BottomBarScenario, TheMenuWheelFansTheFeatureButtonsInAndOut) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set levelMax 12");
    ok("launch");
    ok("wait 8.2");  // the launch cover
    ok("tap MenuControl/play");
    ok("until scene MapNew 10");
    ok("wait 1.5");
    const char* features[] = {"UIMapBottom/missions", "UIMapBottom/shop", "UIMapBottom/leaderboard"};
    for (const char* feature : features) EXPECT_TRUE(can_tap(feature)) << feature;
    // The island, padlocked until its level, opens nothing yet.
    ok("tap UIMapBottom/island");
    ok("wait 1.5");
    const auto screen = ok("screen");
    EXPECT_EQ(screen["scene"], "MapNew");
    for (const char* form : {"UIYourIslandLoadData", "UIInternetDisconnect"})
        EXPECT_THAT(screen["forms"].dump(), ::testing::Not(::testing::HasSubstr(form)));
    ok("tap UIMapBottom/menu");
    ok("wait 1");
    for (const char* feature : features) EXPECT_FALSE(can_tap(feature)) << feature;
    ok("tap UIMapBottom/menu");
    ok("wait 1");
    for (const char* feature : features) EXPECT_TRUE(can_tap(feature)) << feature;
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
