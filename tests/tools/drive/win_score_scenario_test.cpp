// A level won with moves to spare: the win screen opens once the last bonus bubble has burst, so the score it
// shows is the one on the top bar and the one recorded.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevel = 30;

// Two rows of blue with a cat among them and only blue to shoot: the first shot drops the lot, and two moves are
// left for bonus bubbles.
std::filesystem::path three_moves() {
    auto folder = gb::testing::own_folder("win-score");
    std::filesystem::create_directories(folder / "Levels");
    auto level = gb::testing::LevelFile::playable(3, 1);
    level.set("FirstColor", "1").set("prob_blue", "1");
    constexpr int kBlue = 1, kBlueCat = 7;
    for (int column = 0; column < 12; ++column) level.tile(0, column, kBlue);
    for (int column = 0; column < 11; ++column) level.tile(1, column, column == 5 ? kBlueCat : kBlue);
    std::ofstream(folder / "Levels" / (std::to_string(kLevel) + ".xml")) << level.text();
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
    ok("shoot 0 4");
    ok("wait 3");
    ASSERT_EQ(ok("board")["state"], "Win");
    ok("until form FormPopupWin 20");
    const int shown = ok("board")["score"];
    ok("wait 4");
    EXPECT_EQ(ok("board")["score"], shown) << "points came in after the win screen opened";
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
