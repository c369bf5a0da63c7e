// A fresh install plays from the first launch to the map by taps alone, and the map scrolls by wheel and by drag.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct FirstLaunch : ScenarioTest {
    float level_y(int level) {
        const auto screen = ok("screen");
        for (const auto& b : screen["buttons"])
            if (b["name"] == "Map/level/" + std::to_string(level)) return b["y"].get<float>();
        return -1;
    }
};

TEST_F(FirstLaunch, AcceptsTheTermsTapsPlayOnceAndReachesTheMap) {
    ok("set keyStory 1");  // the story of the very first arrival has a scenario of its own
    ok("launch");
    ok("until form FormPolicy 3");
    EXPECT_FALSE(can_tap("MenuControl/play"));  // the notice covers the menu
    ok("wait 8.2");                             // under the launch cover
    ok("tap FormPolicy/accept");
    ok("wait 1");
    ok("tap MenuControl/play");
    // A second tap while the map loads starts nothing more.
    driver.execute("tap MenuControl/play");
    ok("until scene MapNew 10");
    // At level 1 the arrival opens the pre-level popup; closed, the map lies open.
    ok("until form FormPopupPlay 5");
    ok("wait 4");  // the arrival's steps have all run
    EXPECT_TRUE(can_tap("FormPopupPlay/play"));
    ok("tap FormPopupPlay/close");
    ok("wait 1.5");
    EXPECT_TRUE(can_tap("Map/level/1"));
    EXPECT_FALSE(can_tap("Map/level/2"));  // locked
    EXPECT_TRUE(can_tap("Map/settings"));
    ok("tap Map/settings");
    ok("until form FormSetting 3");
    EXPECT_EQ(ok("get LauchedPolicy")["value"], 1);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(FirstLaunch, TheMapOfALaterPlayerScrollsByWheelAndByDrag) {
    std::string levels;
    for (int level = 1; level <= 34; ++level) levels += std::to_string(level) + "-500-2-1,";
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set levelMax 34");
    ok("set YourIslandFirstOpen 1");  // the island's first-visit hint was taken
    ok("set KeyShowFirstWorld4 \"true\"");
    ok("set Level_data_key \"" + levels + "\"");
    ok("launch");
    ok("wait 8.2");  // the launch cover
    ok("tap MenuControl/play");
    ok("until scene MapNew 10");
    ok("wait 1.5");
    // A player above level 10 finds the day's login calendar open on the map; closed, the arrival goes on to the
    // day's offers and the pre-level popup, which the player closes too.
    EXPECT_TRUE(wait_for("FormDailyReward/close", 4));
    close_arrival_popups();
    ok("wait 1.5");
    const float start = level_y(34);
    ASSERT_GT(start, 0);
    // Dragged up: the earlier worlds come into view from below.
    ok("press 360 1000");
    for (int y = 940; y >= 400; y -= 60) ok("move 360 " + std::to_string(y));
    ok("release");
    ok("wait 4");  // the glide dies away
    const float moved = level_y(34);
    EXPECT_TRUE(moved < 0 || moved < start - 300) << start << " " << moved;
    // The third world's levels, reached and done, answer taps.
    const float dragged = level_y(24);
    ASSERT_GT(dragged, 0);
    // The wheel turns it back towards the newest world.
    ok("wheel 3");
    ok("wait 0.5");
    const float wheeled = level_y(24);
    EXPECT_TRUE(wheeled < 0 || wheeled > dragged + 200) << dragged << " " << wheeled;
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(FirstLaunch, AskingFriendsForLivesWhileSignedOutOffersTheConnectionAndTheArrivalGoesOn) {
    arrive_on_map(34);
    // Closed: the map's offer-or-play step follows, here the pre-level popup.
    ok("tap MapTop/lives");
    ok("until form FormPopupBuyLives 3");
    ok("wait 1");
    ok("tap FormPopupBuyLives/ask");
    ok("until form UIConnectFacebook 3");
    ok("wait 1");
    EXPECT_TRUE(can_tap("UIConnectFacebook/connect"));
    ok("tap UIConnectFacebook/close");
    ok("until form FormPopupPlay 3");
    ok("wait 1");
    EXPECT_FALSE(can_tap("UIConnectFacebook/close"));
    ok("tap FormPopupPlay/close");
    ok("wait 1");
    // Connect asks the social network to sign the player in, and the prompt goes.
    ok("tap MapTop/lives");
    ok("until form FormPopupBuyLives 3");
    ok("wait 1");
    ok("tap FormPopupBuyLives/ask");
    ok("until form UIConnectFacebook 3");
    ok("wait 1");
    ok("tap UIConnectFacebook/connect");
    ok("wait 1.5");
    EXPECT_FALSE(can_tap("UIConnectFacebook/connect"));
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
