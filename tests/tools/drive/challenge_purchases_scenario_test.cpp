// The daily challenge's store items by taps through the test store's dialog: the bought replay from the map's offer
// and the extra bubbles when a challenge runs out. A cancel leaves each screen as it was and usable; a purchase
// grants its goods once.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "data/variable_system.h"
#include "platform/content/resources.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevelMax = 34;

// The shipped challenge table with the first band on story level 26, whose moves are cut to `moves`.
std::filesystem::path short_challenge(int moves) {
    auto folder = gb::testing::own_folder("challenge-purchases");
    std::filesystem::create_directories(folder / "Levels");
    std::filesystem::create_directories(folder / "Design");
    const auto shipped = Resources::default_content_folder();
    const std::string level = Resources::read_file(shipped / "Levels" / "26.xml").value_or("");
    std::ofstream(folder / "Levels" / "26.xml") << with_moves(level, moves);
    std::string table = Resources::read_file(shipped / "Design" / "daily_challenges.json").value_or("");
    if (const size_t first = table.find("23"); first != std::string::npos) table.replace(first, 2, "26");
    std::ofstream(folder / "Design" / "daily_challenges.json") << table;
    return folder;
}

struct ChallengePurchases : ScenarioTest {
    ChallengePurchases() : ScenarioTest({.content = short_challenge(2), .now = "2026-12-30T10:00:00"}) {}
    ~ChallengePurchases() override { std::filesystem::remove_all(gb::testing::own_folder("challenge-purchases")); }

    void arrive() { arrive_on_map(kLevelMax); }
    bool shown(std::string_view button, float seconds) {
        if (!wait_for(button, seconds)) return false;
        ok("wait 0.8");
        return true;
    }
    void answer(const char* answer) {
        ASSERT_TRUE(shown(std::string("TestStore/") + answer, 2));
        ok(std::string("tap TestStore/") + answer);
        ok("wait 0.5");
    }
    void cancelled() {
        answer("cancel");
        ASSERT_TRUE(shown("Result_Pop/ok", 3)) << "the failure face";
        ok("tap Result_Pop/ok");
        ok("wait 1");
    }
    void enter_challenge(const char* button) {
        ok(std::string("tap ") + button);
        ok("until scene DailyChallenge 10");
        ok("until state Playing 20");
        ok("wait 5");  // the partner items are set after the start, and the shooter is armed after them
    }
    float moves() { return ok("board")["moves"].get<float>(); }
};

TEST_F(ChallengePurchases, ExtraBubblesAndTheReplayAreBoughtOnceAndACancelChangesNothing) {
    arrive();
    ASSERT_TRUE(shown("Map/dailychallenge", 3));
    ok("tap Map/dailychallenge");
    ASSERT_TRUE(shown("UIDailyChallenge/play", 4));
    enter_challenge("UIDailyChallenge/play");

    // Out of bubbles: five more, first cancelled, then bought.
    driver.execute("autoplay casual 3");
    ASSERT_TRUE(shown("UINotHaveBall/five", 8));
    const float before = moves();
    ok("tap UINotHaveBall/five");
    cancelled();
    EXPECT_EQ(moves(), before);
    ASSERT_TRUE(can_tap("UINotHaveBall/five")) << "the purchase cover is gone";
    ok("tap UINotHaveBall/five");
    answer("buy");
    ok("wait 3");  // the bubbles fly to the counter
    EXPECT_EQ(moves(), before + 5);
    EXPECT_FALSE(can_tap("UINotHaveBall/five"));

    // Left through the pause form's home button: the replay is pending and is bought on the map.
    ASSERT_TRUE(shown("GamePlay/pause", 3));
    ok("tap GamePlay/pause");
    ASSERT_TRUE(shown("FormPause/home", 2));
    ok("tap FormPause/home");
    ok("until scene MapNew 15");
    ok("wait 4");
    close_arrival_popups();
    ASSERT_TRUE(shown("Map/dailychallenge", 3));
    ok("tap Map/dailychallenge");
    ASSERT_TRUE(shown("UIDailyChallenge/replay", 5));
    ok("shot " + (std::filesystem::temp_directory_path() / "challenge-replay.png").string());
    ok("tap UIDailyChallenge/replay");
    cancelled();
    EXPECT_EQ(ok("screen")["scene"], "MapNew");
    ASSERT_TRUE(can_tap("UIDailyChallenge/replay")) << "the map's purchase cover is gone";
    ok("tap UIDailyChallenge/replay");
    answer("buy");
    ok("until scene DailyChallenge 10");
    ok("until state Playing 20");
    EXPECT_EQ(ok("get DailyChallengeX3")["value"], 1) << "played as the replay";
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
