// A level won with moves to spare: the win screen opens once the last bonus bubble has burst, so the score it
// shows is the one on the top bar and the one recorded.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "platform/content/resources.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevel = 30;

std::filesystem::path three_moves() {
    const auto folder = gb::testing::own_folder("win-score");
    std::filesystem::create_directories(folder / "Levels");
    const auto file = std::to_string(kLevel) + ".xml";
    const auto shipped = Resources::read_file(Resources::default_content_folder() / "Levels" / file).value();
    std::ofstream(folder / "Levels" / file) << with_moves(shipped, 3);
    return folder;
}

struct WinScore : ScenarioTest {
    WinScore() : ScenarioTest(Options{.content = three_moves()}) {}
};

TEST_F(WinScore, TheWinScreenOpensOnTheFinalScore) {
    ok("set LauchedPolicy 1");
    ok("set RateGame 1");
    ok("level " + std::to_string(kLevel));
    ok("until state Playing 30");
    ok("wait 2");
    // Up the middle into the big groups: the level falls in two shots, and one move is left for a bonus bubble.
    for (const char* aim : {"shoot 0 4", "shoot 1 4"}) {
        ok(aim);
        ok("wait 3");
    }
    ASSERT_EQ(ok("board")["state"], "Win");
    ok("until form FormPopupWin 20");
    const int shown = ok("board")["score"];
    ok("wait 4");
    EXPECT_EQ(ok("board")["score"], shown) << "points came in after the win screen opened";
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
