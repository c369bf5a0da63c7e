// The story and the conversations by taps alone: a fresh install is told the story on its first arrival and is
// taken straight into level 1, and at a rescue level Jack and the partner talk before the pre-level popup opens.

#include <algorithm>

#include <gtest/gtest.h>

#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct Story : ScenarioTest {
    bool shows_text(std::string_view text) {
        const auto screen = ok("screen");
        for (const auto& t : screen["texts"])
            if (t["text"] == std::string(text)) return true;
        return false;
    }
    // Taps Go as each line types, until the conversation has gone.
    int talk_through(const std::string& go, float seconds) {
        int taps = 0;
        for (float waited = 0; waited < seconds && can_tap(go); waited += 0.5f) {
            if (driver.execute("tap " + go)["ok"] == true) ++taps;
            ok("wait 0.5");
        }
        return taps;
    }
    void to_map() {
        ok("launch");
        ok("wait 8.2");  // the launch cover
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
    }
    // A player who has won levels 1 to 4 and heard the level-4 conversation, on the map as the partner's cage opens.
    void to_map_with_the_cage_just_opened() {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set levelMax 5");
        ok("set JackAndAlfredSaid4 1");
        ok("set Level_data_key \"1-500-2-1,2-500-2-1,3-500-2-1,4-500-2-1,\"");
        to_map();
    }
};

TEST_F(Story, AFreshInstallIsToldTheStoryAndGoesStraightIntoLevelOne) {
    ok("launch");
    ok("wait 8.2");  // the launch cover
    ok("until form FormPolicy 3");
    ok("tap FormPolicy/accept");
    ok("wait 1");
    ok("tap MenuControl/play");
    ok("until scene MapNew 10");
    EXPECT_FALSE(can_tap("Map/settings")) << "the story covers the map";
    // The boss's scene and the reveal of the first world come before Jack.
    ASSERT_TRUE(wait_for("UIStory/go", 20));
    EXPECT_EQ(ok("get keyStory")["value"], 1) << "seen once the first world is revealed";
    ok("wait 0.5");
    EXPECT_TRUE(shows_text("Oh no!"));
    ok("tap UIStory/go");
    ok("wait 3.5");
    // Go shows a line whole at once.
    ASSERT_TRUE(wait_for("UIStory/go", 1));
    ok("wait 0.2");
    ok("tap UIStory/go");
    ok("wait 0.2");
    EXPECT_TRUE(shows_text("The Giant Octopus of the Black Force pirates has kidnapped all the kittens!"));
    ok("until scene gameNew 20");
    EXPECT_TRUE(ok("screen")["forms"].empty()) << "no pre-level popup on the way";
    ok("until state Playing 20");
    EXPECT_EQ(ok("board")["level"], 1);
    EXPECT_EQ(ok("get heart")["value"], 5) << "no life spent";
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Story, APlayerWhoIsPastTheFirstLevelGetsNoStory) {
    ok("set LauchedPolicy 1");
    ok("set levelMax 2");
    ok("set Level_data_key \"1-500-2-1,\"");
    to_map();
    ok("wait 4");
    EXPECT_FALSE(can_tap("UIStory/go"));
    EXPECT_TRUE(can_tap("Map/settings")) << "the usual map";
    EXPECT_EQ(ok("get keyStory")["value"], 1);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Story, JackAndAlfredTalkBeforeAndAfterHisRescueAndThenThePreLevelPopupOpens) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set levelMax 4");
    ok("set Level_data_key \"1-500-2-1,2-500-2-1,3-500-2-1,\"");
    to_map();
    ASSERT_TRUE(wait_for("UIJackAndAlfredConversation/go", 5));
    EXPECT_FALSE(can_tap("FormPopupPlay/play"));
    EXPECT_GE(talk_through("UIJackAndAlfredConversation/go", 20), 2);
    EXPECT_EQ(ok("get JackAndAlfredSaid4")["value"], 1);
    EXPECT_TRUE(wait_for("FormPopupPlay/play", 3));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Story, TheFreedPartnerIntroducesHimselfWhenHisCageFirstOpens) {
    to_map_with_the_cage_just_opened();
    ASSERT_TRUE(wait_for("UIJackAndAlfredConversation/go", 8)) << "after the cage's first opening";
    EXPECT_GE(talk_through("UIJackAndAlfredConversation/go", 20), 2);
    EXPECT_EQ(ok("get JackAndAlfredSaid5")["value"], 1);
    EXPECT_TRUE(wait_for("FormPopupPlay/play", 3));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Story, ALevelTappedWhileTheFreedPartnerIsDueOpensNoPopupUnderTheConversation) {
    to_map_with_the_cage_just_opened();
    int taps = 0;
    for (int i = 0; i < 10 && !can_tap("UIJackAndAlfredConversation/go"); ++i) {
        if (driver.execute("tap Map/level/3")["ok"] == true) ++taps;
        ok("wait 0.3");
    }
    ASSERT_GT(taps, 0) << "the level's button took no tap before the conversation";
    ASSERT_TRUE(wait_for("UIJackAndAlfredConversation/go", 8));
    const auto forms = ok("screen")["forms"];
    EXPECT_EQ(std::find(forms.begin(), forms.end(), "FormPopupPlay"), forms.end()) << forms.dump();
    EXPECT_GE(talk_through("UIJackAndAlfredConversation/go", 20), 2);
    EXPECT_TRUE(wait_for("FormPopupPlay/play", 3)) << "the arrival's own popup still follows";
}

}  // namespace
}  // namespace gb::drive
