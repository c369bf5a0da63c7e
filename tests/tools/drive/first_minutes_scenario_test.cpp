// A fresh player's first twenty minutes by taps alone: the story on the first arrival, then levels 1 to 22 with
// their lessons, the rescues of the four partners and the talks before and after each, back and forth over the map.
// The bot plays each level as a casual player who follows the tutorial's hand; a lost level is played again.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLastLevel = 22;
constexpr int kMostTries = 4;  // of one level
constexpr float kMapSeconds = 150;

struct FirstMinutes : ScenarioTest {
    std::set<std::string> talks;  // the conversations whose Go button showed

    std::vector<std::string> buttons() {
        const auto screen = ok("screen");  // the list must not outlive the reply
        std::vector<std::string> names;
        for (const auto& b : screen["buttons"]) names.push_back(b["name"]);
        return names;
    }
    static bool has(const std::vector<std::string>& names, const std::string& name) {
        return std::ranges::find(names, name) != names.end();
    }
    static std::string first_ending(const std::vector<std::string>& names, std::string_view end) {
        for (const auto& n : names)
            if (n.ends_with(end)) return n;
        return {};
    }

    // From the end of a level to the map: the win screens' buttons, or the offers after a loss.
    void leave_level(bool won) {
        for (int step = 0; step < 80; ++step) {
            if (ok("screen")["scene"] == "MapNew") return;
            const auto names = buttons();
            if (!won && has(names, "FormPopupPlay/play")) return;  // the level's own popup offers it again
            if (has(names, "FormPopupWin/nothanks")) {
                ok("tap FormPopupWin/nothanks");
            } else if (has(names, "FormPopupWin/next")) {
                ok("tap FormPopupWin/next");
            } else if (const auto close = first_ending(names, "/close"); !close.empty()) {
                ok("tap " + close);  // the extra-moves offer and the game-over screen, or what a win unlocks
            }
            ok("wait 0.5");
        }
    }

    // Over the map into the level: the talks play out by themselves, arrival popups are closed, and the level's
    // button is tapped when the pre-level popup does not open of itself.
    bool into_level(int level) {
        int idle = 0;
        for (int half_seconds = 0; half_seconds < 2 * kMapSeconds; ++half_seconds) {
            if (ok("screen")["scene"] == "gameNew") return true;
            const auto names = buttons();
            if (const auto go = first_ending(names, "Conversation/go"); !go.empty()) {
                talks.insert(go);
                idle = 0;
            } else if (has(names, "FormPopupPlay/play")) {
                ok("tap FormPopupPlay/play");
            } else if (has(names, "FormPopupPlay/playfree")) {
                ok("tap FormPopupPlay/playfree");
            } else if (has(names, "FormPopupBuyLives/close")) {
                ok("tap FormPopupBuyLives/close");
                ok("clock 9000");  // the lives come back while the player is away
            } else if (const auto close = first_ending(names, "/close"); !close.empty()) {
                ok("tap " + close);
            } else if (++idle % 12 == 0 && has(names, "Map/level/" + std::to_string(level))) {
                ok("tap Map/level/" + std::to_string(level));
            }
            ok("wait 0.5");
        }
        return false;
    }
};

TEST_F(FirstMinutes, AFreshPlayerIsToldTheStoryAndPlaysLevelsOneToTwentyTwoWithEveryLessonAndTalk) {
    ok("set LauchedPolicy 1");
    ok("set RateGame 1");
    // The map has no duel offer yet, and a due duel keeps the fifteenth level's button from opening its popup.
    ok("set PersonVersusPersonDone0 1");
    ok("launch");
    ok("wait 8.2");  // the launch cover
    ok("tap MenuControl/play");
    ok("until scene MapNew 10");
    ok("until scene gameNew 60");  // the story leads straight into level 1
    EXPECT_EQ(ok("get keyStory")["value"], 1);

    int tries = 0;
    for (int level = 1; level <= kLastLevel;) {
        ok("until state Playing 30");
        ok("wait 1");
        ASSERT_EQ(ok("board")["level"], level);
        ASSERT_LT(++tries, kMostTries) << "level " << level << " lost every time";
        const auto played = ok("autoplay casual " + std::to_string(level * 10 + tries));
        ASSERT_NE(played["result"], "stuck") << "level " << level;
        const bool won = played["result"] == "won";
        leave_level(won);
        if (won) {
            ++level;
            tries = 0;
            const auto reached = driver.execute("until scene MapNew 20");
            ASSERT_EQ(reached["ok"], true) << "after level " << level - 1 << ": " << ok("screen").dump();
        }
        if (level <= kLastLevel) {
            ASSERT_TRUE(into_level(level)) << "the map let the player into level " << level;
        }
    }
    EXPECT_EQ(ok("get levelMax")["value"], kLastLevel + 1);
    EXPECT_EQ(talks.size(), 4u) << "Jack talked with each of the four partners";
    for (const char* flag :
         {"JackAndAlfredSaid4", "JackAndAlfredSaid5", "JackAndCurlySaid7", "JackAndCurlySaid8", "JackAndMermewSaid14",
          "JackAndMermewSaid15", "JackAndArthurSaid17", "JackAndArthurSaid18"})
        EXPECT_EQ(ok(std::string("get ") + flag)["value"], 1) << flag;
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
