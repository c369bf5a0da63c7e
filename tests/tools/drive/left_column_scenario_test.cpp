// The map's left column by taps: a first map shows neither the lives bar nor the daily video-gift button; from the
// second level on both are there, and the gift button opens the gift boxes.

#include <gtest/gtest.h>

#include "scenario.h"

namespace gb::drive {
namespace {

struct LeftColumnScenario : ScenarioTest {
    LeftColumnScenario() : ScenarioTest(Options{.now = "2025-03-10T12:00:00"}) {
        ok("set keyPrevDay 69");  // today's calendar has been seen
        ok("set DayOfYearPack 69");
    }
};

TEST_F(LeftColumnScenario, AFirstMapShowsNeitherTheLivesBarNorTheVideoGifts) {
    arrive_on_map(1);
    ASSERT_TRUE(can_tap("Map/level/1")) << "the map is free";
    EXPECT_FALSE(can_tap("MapTop/lives"));
    EXPECT_FALSE(can_tap("Map/videogifts"));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(LeftColumnScenario, AfterTheFirstWinTheColumnShowsBothAndItsGiftButtonOpensTheGifts) {
    arrive_on_map(2);
    EXPECT_TRUE(can_tap("MapTop/lives"));
    ASSERT_TRUE(can_tap("Map/videogifts"));
    ok("tap Map/videogifts");
    ASSERT_TRUE(wait_for("UIWatchVideoGetGift/watch", 3));
    ok("wait 1");
    ok("tap UIWatchVideoGetGift/close");
    ok("wait 1");
    EXPECT_FALSE(can_tap("UIWatchVideoGetGift/watch"));
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
