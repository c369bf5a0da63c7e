// The ways out of a level by taps alone: pause and resume, home before the first shot (the life comes back), the
// quit confirmation after it (the life is lost), replay from the pause screen (another life), a loss through the
// boss to the game-over screen with replay and quit, and a partner level won through the partner's thanks and the
// gift box to the win screen.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "data/variable_system.h"
#include "platform/content/resources.h"
#include "platform/prefs/prefs.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLosingMoves = 3;

// Level 28 (no tutorial, which would refuse the pause) as shipped but with three moves, which the bot cannot win with.
std::filesystem::path short_level_content() {
    auto folder = gb::testing::own_folder("level-exits");
    std::filesystem::create_directories(folder / "Levels");
    const std::string level =
        Resources::read_file(Resources::default_content_folder() / "Levels" / "28.xml").value_or("");
    std::ofstream(folder / "Levels" / "28.xml") << with_moves(level, kLosingMoves);
    return folder;
}

struct LevelExits : ScenarioTest {
    LevelExits() : ScenarioTest({.content = short_level_content()}) {}

    // The level as the pre-level popup starts it: one life spent.
    void start(int level) {
        ok("level " + std::to_string(level));
        ok("until state Playing 20");
        ok("wait 1");
        VariableSystem::SpendHeart(1);
    }
    // The out-of-moves offer declined: the boss and the game-over screen follow.
    void give_up() {
        ASSERT_TRUE(wait_for("PreGameOver/giveup", 6));
        ok("wait 1.5");  // the offer's motion
        ok("tap PreGameOver/giveup");
    }
    void pause() {
        ASSERT_TRUE(wait_for("GamePlay/pause", 3));
        ok("tap GamePlay/pause");
        ASSERT_TRUE(wait_for("FormPause/resume", 2));
    }
};

TEST_F(LevelExits, PauseQuitLoseAndWinByTaps) {
    ok("set LauchedPolicy 1");
    ok("set RateGame 1");  // rated already: no rating request between the win and its screen
    ok("launch");

    // Pause, resume, then home before any shot: the life comes back.
    start(28);
    const int lives = VariableSystem::Heart();
    pause();
    ok("tap FormPause/resume");
    ok("until state Playing 3");
    pause();
    ok("tap FormPause/home");
    ok("until scene MapNew 10");
    EXPECT_EQ(VariableSystem::Heart(), lives + 1);

    // After a shot home asks first; resuming plays on, quitting loses the life.
    start(28);
    ok("shoot 0 3");
    ok("wait 2");
    pause();
    ok("tap FormPause/home");
    ASSERT_TRUE(wait_for("FormQuit/resume", 2));
    ok("tap FormQuit/resume");
    ok("until state Playing 3");
    pause();
    ok("tap FormPause/home");
    ASSERT_TRUE(wait_for("FormQuit/quit", 2));
    const int spent = VariableSystem::Heart();
    ok("tap FormQuit/quit");
    ok("until scene MapNew 10");
    EXPECT_EQ(VariableSystem::Heart(), spent);

    // Replay from the pause screen reloads the level and spends another life.
    start(28);
    const int before = VariableSystem::Heart();
    pause();
    ok("tap FormPause/replay");
    ok("until state BlockedGame 10");
    ok("until state Playing 20");
    EXPECT_EQ(VariableSystem::Heart(), before - 1);

    // Lost: the extra-moves offer's give-up hands over to the boss and the game-over screen.
    ok("wait 1");
    EXPECT_EQ(ok("autoplay")["result"], "lost");
    give_up();
    ok("until form FormGameOver 8");
    ASSERT_TRUE(wait_for("FormGameOver/replay", 4));
    EXPECT_EQ(Prefs::get_int("CountLevelLose28"), 1);
    ok("tap FormGameOver/replay");
    ASSERT_TRUE(wait_for("FormPopupPlay/play", 6)) << "replay offers the level again";
    ok("tap FormPopupPlay/play");
    ok("until state Playing 20");
    ok("wait 1");
    EXPECT_EQ(ok("autoplay")["result"], "lost");
    give_up();
    ASSERT_TRUE(wait_for("FormGameOver/close", 8));
    ok("tap FormGameOver/close");
    ok("until scene MapNew 10");
    EXPECT_EQ(Prefs::get_int("TimesLoseInLevel28"), 2);

    // Won: the partner of level 4 thanks, cheers, and the win screen follows with its gift box.
    start(4);
    EXPECT_EQ(ok("autoplay")["result"], "won");
    EXPECT_EQ(Prefs::get_int("GiftedPartner4"), 1);
    ASSERT_TRUE(wait_for("FormPopupWin/nothanks", 12));
    ok("tap FormPopupWin/nothanks");
    ASSERT_TRUE(wait_for("FormPopupWin/next", 3));
    ok("tap FormPopupWin/next");
    ok("until scene MapNew 10");
    EXPECT_GE(ok("get levelMax")["value"].get<int>(), 5);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
