// The main road by taps alone: from the map's pre-level popup into the first level, which the bot wins, through the
// win screen and back to the map with the next level offered.

#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/content/resources.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct MainRoad : ScenarioTest {};

TEST_F(MainRoad, TheFirstLevelIsPlayedWonAndLeftForTheMap) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");  // past the story, which leads into level 1 without the pre-level popup
    ok("launch");
    ok("wait 8.2");  // the launch cover
    ok("tap MenuControl/play");
    ok("until scene MapNew 10");
    ok("until form FormPopupPlay 5");
    ok("wait 4");
    ok("tap FormPopupPlay/play");
    ok("until scene gameNew 10");
    ok("until state Playing 20");
    ok("wait 1");  // the queue fills
    const auto start = ok("board");
    EXPECT_EQ(start["level"], 1);
    EXPECT_FALSE(start["bubbles"].empty());
    EXPECT_FALSE(start["loaded"].get<std::string>().empty());

    const auto played = ok("autoplay");
    ASSERT_EQ(played["result"], "won") << played.dump();
    EXPECT_GT(played["shots"].get<int>(), 0);
    EXPECT_GT(played["score"].get<int>(), 0);

    ok("until form FormPopupWin 10");
    ASSERT_TRUE(wait_for("FormPopupWin/nothanks", 12)) << "the gift box follows the win panel";
    ok("tap FormPopupWin/nothanks");
    ASSERT_TRUE(wait_for("FormPopupWin/next", 3));
    EXPECT_TRUE(can_tap("FormPopupWin/replay"));
    ok("tap FormPopupWin/next");
    ok("until scene MapNew 10");
    EXPECT_EQ(ok("get levelMax")["value"], 2);
    EXPECT_TRUE(wait_for("FormPopupPlay/play", 8)) << "the map offers the next level";
    EXPECT_TRUE(driver.all_ok());
}

// Level 2 opens on a lesson card that waits for a tap before any shot is taken: the bot reads it and plays on.
TEST_F(MainRoad, TheBotTapsThroughATutorialsCardAndPlaysTheLevelOut) {
    ok("set LauchedPolicy 1");
    ok("set RateGame 1");
    ok("level 2");
    ok("until state Playing 30");
    const auto played = ok("autoplay");
    EXPECT_NE(played["result"], "stuck") << played.dump();
    EXPECT_GT(played["shots"].get<int>(), 0);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive

namespace gb::drive {
namespace {

// A release while a swap still carries the bubbles is refused; once they are in place the shot goes and the queue
// keeps all three bubbles (a shot during the swap used to let the slots drop the bubbles still on their way).
TEST_F(MainRoad, AReleaseDuringASwapWaitsAndTheQueueKeepsItsBubbles) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("launch");
    ok("level 25");  // a level without a tutorial, which would hold the first shots
    ok("until state Playing 20");
    ok("wait 1");
    const auto before = ok("board");
    ok("shoot -1.2 -3.7");  // the swap area on the next bubble
    ok("shoot -2 3");
    EXPECT_EQ(ok("board")["moves"], before["moves"]) << "no shot while the swap runs";
    ok("wait 0.5");
    ok("shoot -2 3");
    ok("wait 3");
    const auto after = ok("board");
    EXPECT_EQ(after["moves"].get<float>(), before["moves"].get<float>() - 1);
    EXPECT_FALSE(after["loaded"].get<std::string>().empty());
    EXPECT_FALSE(after["next"].get<std::string>().empty());
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive

namespace gb::drive {
namespace {

// A row of blue bubbles of which two take two moves each when they burst: one shot that bursts the row leaves
// 20 - 1 - 4 moves, and the burst scores.
TEST(MovesBubbles, TheirBurstTakesTheirMovesAndScores) {
    const auto folder = std::filesystem::temp_directory_path() / ("glintbay-moves-bubbles-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Levels");
    std::string level = Resources::read_file(Resources::default_content_folder() / "Levels" / "25.xml").value_or("");
    std::string tiles;
    for (int i = 0; i < 12 * 10; ++i)
        tiles += std::string(R"(<tile gid=")") +
                 (i < 12               ? "1"
                  : i == 14 || i == 15 ? "65"
                  : i < 23             ? "1"
                                       : "0") +
                 R"("/>)";
    level = std::regex_replace(level, std::regex("<data>[^]*</data>"), "<data>" + tiles + "</data>");
    level = with_property(with_moves(level, 20), "FirstColor", "1");
    std::ofstream(folder / "Levels" / "25.xml") << level;

    Driver driver({.content = folder});
    for (const char* line : {"set LauchedPolicy 1", "set keyStory 1", "launch", "level 25", "until state Playing 20",
                             "wait 1", "shoot -1.5 3.5", "wait 4"})
        ASSERT_EQ(driver.execute(line)["ok"], true) << line;
    const auto board = driver.execute("board");
    EXPECT_EQ(board["moves"], 15);
    EXPECT_GT(board["score"].get<int>(), 0);
    EXPECT_TRUE(driver.all_ok());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gb::drive
