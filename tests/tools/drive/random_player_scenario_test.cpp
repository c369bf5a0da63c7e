// A careless player, seeded: it shoots anywhere, swaps, pauses and resumes, and taps any point of the screen, at
// any moment, on a set of shipped levels that together hold every kind of bubble a level file can place. With
// the moves cut short, every run must end in a win or a loss, with no command or callback failing.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "bubble/ball.h"
#include "drive/driver.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "platform/content/resources.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "scenes/level_scene.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kMoves = 6;
constexpr int kMostActions = 400;  // each a shot, a swap, a pause, a tap or a short wait
// Between them these levels place every kind the shipped level files use (chosen by a greedy cover of the
// kinds each file holds).
const std::vector<int> kLevels{
    4,   7,   14,  17,  58,  63,  64,  65,  70,  82,   99,   119, 195,
    208, 397, 458, 595, 839, 879, 905, 957, 959, 1069, 1209, 16};  // and a tutorial level, whose tutorial a random tap
                                                                   // may skip

// The chosen levels as shipped, each with its moves cut to kMoves.
std::filesystem::path short_levels() {
    auto folder = gb::testing::own_folder("random-player");
    std::filesystem::create_directories(folder / "Levels");
    for (int n : kLevels) {
        const auto file = std::to_string(n) + ".xml";
        const std::string level = Resources::read_file(Resources::default_content_folder() / "Levels" / file).value();
        std::ofstream(folder / "Levels" / file) << with_moves(level, kMoves);
    }
    return folder;
}

// GLINTBAY_RANDOM_RUNS plays each level that many times, each run with a seed of its own (one run by default).
int runs_per_level() {
    const char* set = std::getenv("GLINTBAY_RANDOM_RUNS");
    return set && std::atoi(set) > 0 ? std::atoi(set) : 1;
}

struct RandomPlayer : ::testing::TestWithParam<std::tuple<int, int>> {
    static inline std::unique_ptr<Driver> shared;
    static void SetUpTestSuite() {
        shared = std::make_unique<Driver>(Options{.content = short_levels()});
        shared->execute("set LauchedPolicy 1");
        shared->execute("set RateGame 1");
        shared->execute("launch");
    }
    static void TearDownTestSuite() { shared.reset(); }
    Driver& driver = *shared;
    const int level = std::get<0>(GetParam());
    const int run = std::get<1>(GetParam());
    std::mt19937 random{static_cast<uint32_t>(level + 7919 * run)};

    nlohmann::json ok(const std::string& line) {
        auto reply = driver.execute(line);
        EXPECT_EQ(reply["ok"], true) << line << ": " << reply.dump();
        return reply;
    }
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
    static std::string number(float v) { return std::to_string(v); }

    static bool over() {
        if (!GamePlay::Instance) return false;
        const GameState state = GamePlay::Instance->GameStatus();
        return state == GameState::Win || state == GameState::GameOver;
    }
    // A random tap may also leave the level through its own screens (the pause's way home, a replay): the run has
    // then ended as the player chose.
    static bool left() { return Scenes::active().name() != kLevelScene; }
    std::vector<std::string> buttons() {
        std::vector<std::string> names;
        const auto screen = ok("screen");
        for (const auto& b : screen["buttons"]) names.push_back(b["name"]);
        return names;
    }
    bool tap_if_there(const std::string& name) {
        for (const auto& b : buttons())
            if (b == name) {
                ok("tap " + name);
                return true;
            }
        return false;
    }
    // A form the random taps opened (a booster's shop, the pause) is closed again, as a player would.
    void close_forms() {
        const auto screen = ok("screen");
        if (screen["forms"].empty()) return;
        for (const auto& b : screen["buttons"]) {
            const std::string name = b["name"];
            for (const char* way : {"/resume", "/close", "/nothanks", "/no", "/back"})
                if (name.size() > std::strlen(way) && name.ends_with(way)) {
                    ok("tap " + name);
                    return;
                }
        }
    }
    void act() {
        mainscript* main = mainscript::Instance.get();
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
            case 0:
            case 1:
            case 2:
            case 3:  // a shot anywhere above the cannon, or at its foot
                ok("shoot " + number(uniform(-3.8f, 3.8f)) + " " + number(uniform(-4, 6)));
                break;
            case 4:  // a swap: the finger on the next bubble
                if (main && main->boxSecond) {
                    const glm::vec3 at = main->boxSecond->position();
                    ok("shoot " + number(at.x) + " " + number(at.y));
                }
                break;
            case 5:  // pause, a moment, resume
                if (tap_if_there("GamePlay/pause")) {
                    ok("wait " + number(uniform(0.05f, 1)));
                    tap_if_there("FormPause/resume");
                }
                break;
            case 6:
            case 7: {  // anywhere on the screen
                const std::string at = number(uniform(0, 720)) + " " + number(uniform(0, 1280));
                ok("press " + at);
                ok("wait 0.03");
                ok("release " + at);
                break;
            }
            default: ok("wait " + number(uniform(0, 1.5f)));
        }
    }
};

TEST_P(RandomPlayer, EveryRunEndsInAWinOrALoss) {
    ok("level " + std::to_string(level));
    ok("wait 0.5");
    ASSERT_EQ(ok("board")["level"], level);
    // Taps come from the first moment, through the intro scroll and the ready-go.
    int actions = 0;
    for (; actions < kMostActions && !over() && !left(); ++actions) {
        act();
        if (actions % 5 == 4) close_forms();
    }
    // The last move's loss is decided 2 s after it.
    driver.step_until([] { return over() || left(); }, 3);
    if (!over() && !left()) {
        auto board = ok("board");
        board.erase("bubbles");
        FAIL() << "level " << level << " run " << run << " unfinished after " << actions
               << " actions: " << board.dump();
    }
    EXPECT_TRUE(driver.all_ok());
    // Leave the level's end behind before the next one starts.
    ok("wait 3");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RandomPlayer,
                         ::testing::Combine(::testing::ValuesIn(kLevels), ::testing::Range(0, runs_per_level())));

// A row of red, blue and green in turn around a cat: shots land beside it and seldom pop, so each turn ends at once
// and the next bubble may go the moment it is in hand.
constexpr int kQuickLevel = 30;
constexpr int kQuickMoves = 12;
std::filesystem::path quick_turns() {
    return gb::testing::LevelFile::unmatched_row(kQuickMoves).write_alone("quick-turns", kQuickLevel);
}

struct QuickShots : ScenarioTest {
    QuickShots() : ScenarioTest(Options{.content = quick_turns()}) {}
    static Grid* slot(const Ref<Object>& box) { return box ? box->get<Grid>() : nullptr; }
    // A bubble is on its way into the cannon or waits there.
    static bool loading() {
        const mainscript* main = mainscript::Instance.get();
        const Grid* catapult = main ? slot(main->boxCatapult) : nullptr;
        return main && main->nextShoot && catapult && catapult->busy && !catapult->busy->get<ball>()->setTarget;
    }
    // Every gate of a release open: the next bubble leaves at the first frame it may.
    static bool may_shoot() {
        const mainscript* main = mainscript::Instance.get();
        const Grid* catapult = main ? slot(main->boxCatapult) : nullptr;
        return main && GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Playing &&
               main->nextShoot && main->ballInHand && !main->mapmoving && catapult && catapult->busy &&
               !catapult->isMoveBoxCapapult;
    }
};

// The next bubble released the moment it is in hand catches the queue still moving up: the bubble leaving the
// last slot must still make room for a new one while three moves remain, or the level ends up with moves and
// nothing to shoot.
TEST_F(QuickShots, EveryMoveGetsABubbleHoweverFastThePlayerShoots) {
    ok("set LauchedPolicy 1");
    ok("set RateGame 1");
    ok("level " + std::to_string(kQuickLevel));
    ok("until state Playing 30");
    int shots = 0;
    for (; shots < kQuickMoves + 2; ++shots) {
        // The finger is already down as the bubble comes in hand, and lifts in the first frame it may.
        if (!driver.step_until(loading, 10)) break;
        const glm::vec2 at = Camera::main()->world_to_screen({-3.0f + 0.55f * static_cast<float>(shots % 12), 4.5f});
        Input::feed_press(0, at);
        driver.step();
        if (!driver.step_until(may_shoot, 10)) break;
        Input::feed_release(0, at);
        driver.step();
    }
    EXPECT_EQ(shots, kQuickMoves);
    driver.step_until([] { return !GamePlay::Instance || GamePlay::Instance->GameStatus() != GameState::Playing; }, 10);
    EXPECT_NE(ok("board")["state"], "Playing") << "the level hangs with " << LevelData::limitAmount << " moves";
    EXPECT_TRUE(driver.all_ok());
}

// Quit tapped on the confirmation that is already closing after its resume: the form went inactive under the
// leave it had started, and the level stayed under a waiting cover that took every later tap.
TEST_F(QuickShots, AQuitTappedAsItsConfirmationClosesLeavesTheLevelPlayable) {
    ok("set LauchedPolicy 1");
    ok("set RateGame 1");
    ok("level " + std::to_string(kQuickLevel));
    ok("until state Playing 30");
    ASSERT_TRUE(driver.step_until(may_shoot, 10));
    const float before = LevelData::limitAmount;
    ok("shoot 0 4");  // after the first shot, home asks to confirm
    ASSERT_TRUE(driver.step_until([&] { return may_shoot() && LevelData::limitAmount < before; }, 10));
    ASSERT_TRUE(wait_for("GamePlay/pause", 5));
    ok("tap GamePlay/pause");
    ok("wait 0.5");
    ok("tap FormPause/home");
    ok("wait 0.5");
    ok("tap FormQuit/resume");
    ok("tap FormQuit/quit");
    ok("wait 3");
    EXPECT_EQ(Scenes::active().name(), kLevelScene);
    EXPECT_TRUE(ok("screen")["forms"].empty());
    const float moves = LevelData::limitAmount;
    ok("shoot 1 4");
    EXPECT_TRUE(driver.step_until([&] { return LevelData::limitAmount < moves; }, 2)) << "the shot was refused";
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
