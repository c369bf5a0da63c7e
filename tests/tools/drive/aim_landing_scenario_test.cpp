// Random shots in the real level scene, on shipped levels of plain and target bubbles, bouncers, chains and locks,
// and dark and light ghosts: a shot takes a cell beside where its aim line ended (or, stopped in a dark ghost's
// cell, pops there in a match), a shot without an aim lock flies through no bubble, and once each turn has settled no
// cell holds two bubbles and every bubble left hangs from the top row through its neighbours.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "bubble/ball.h"
#include "bubble/check_ball_ghost.h"
#include "drive/driver.h"
#include "level/box.h"
#include "level/creator_ball/creator_ball.h"
#include "level/draw_line.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "scenes/game.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

// GLINTBAY_AIM_SHOTS raises the count for a long run (thousands of shots in the release build).
int shots_per_level() {
    static const int count = [] {
        const char* set = std::getenv("GLINTBAY_AIM_SHOTS");
        return set && std::atoi(set) > 0 ? std::atoi(set) : 80;
    }();
    return count;
}
uint32_t seed_offset() {
    const char* set = std::getenv("GLINTBAY_AIM_SEED");
    return set ? static_cast<uint32_t>(std::strtoul(set, nullptr, 10)) : 0;
}
constexpr int kBoardLayer = 9;
// The line ends on the face of the bubble it meets (radius 0.22) and the shot takes a cell touching that bubble
// (0.6 from its centre): never further from the line's end than their sum, with a little for rounding.
constexpr float kBeside = 0.85f;
constexpr float kTouch = 0.66f;         // board neighbours stand 0.6 apart
constexpr float kSameCell = 0.3f;       // two bubbles closer than this share a cell
constexpr size_t kMatchedWithShot = 2;  // a match is three of a colour, the shot included
constexpr float kSettleSeconds = 20;
constexpr float kFlightSeconds = 4;
// Just above the tracking zone's floor (-2), where the line still shows: shallow shots bounce off both walls.
constexpr float kAimFloor = -1.95f;
constexpr float kAimTop = 5.2f;
constexpr glm::vec2 kNotDrawn{100, 100};
constexpr float kWallFace = 3.59f;  // the walls' inner faces stand at x = ±3.6  // no line is cast this far out
const std::set<std::string> kPlain{"blue", "green", "red", "yellow", "violet", "pink"};
// Levels 1 to 3 teach the game and are won by a shot or two: they would test loading more than landing. 42 has all
// three bouncers, 61 chains and locks, 642 dark and light ghosts.
const std::vector<int> kLevels{5, 6, 8, 9, 10, 20, 42, 61, 642};

// GLINTBAY_AIM_LEVELS, a list such as "1,30,150", plays those shipped levels instead.
std::vector<int> levels() {
    const char* set = std::getenv("GLINTBAY_AIM_LEVELS");
    if (!set || !*set) return kLevels;
    std::vector<int> chosen;
    for (const char* at = set; *at;) {
        char* after = nullptr;
        const long n = std::strtol(at, &after, 10);
        if (after == at) break;
        if (n > 0) chosen.push_back(static_cast<int>(n));
        at = *after ? after + 1 : after;
    }
    return chosen.empty() ? kLevels : chosen;
}

// The levels as shipped, with moves enough that they end only by a win.
std::filesystem::path long_levels() {
    auto folder = gb::testing::own_folder("aim-landing");
    std::filesystem::create_directories(folder / "Levels");
    for (int n : levels()) {
        const auto file = std::to_string(n) + ".xml";
        const std::string level = Resources::read_file(Resources::default_content_folder() / "Levels" / file).value();
        std::ofstream(folder / "Levels" / file) << with_moves(level, 60);
    }
    return folder;
}

std::vector<ball*> on_board() {
    std::vector<ball*> board;
    if (mainscript* main = mainscript::Instance.get(); main && main->Balls)
        for (ball* b : main->Balls->get_all_in_children<ball>())
            if (b->object().layer() == kBoardLayer && !b->Destroyed() && !b->falling) board.push_back(b);
    return board;
}

// The line ends on a bouncer's face: a bouncer stands within the shot's reach of the end.
bool on_bouncer(glm::vec2 end) {
    for (ball* b : on_board())
        if (b->object().compare_tag("reaction") && glm::distance(glm::vec2(b->object().position()), end) < kTouch)
            return true;
    return false;
}

ball* loaded() {
    mainscript* main = mainscript::Instance.get();
    Grid* slot = main && main->boxCatapult ? main->boxCatapult->get<Grid>() : nullptr;
    return slot && slot->busy ? slot->busy->get<ball>() : nullptr;
}

bool over() {
    if (!GamePlay::Instance) return true;
    const GameState state = GamePlay::Instance->GameStatus();
    return state == GameState::Win || state == GameState::GameOver;
}

// The shot gates: a release before the bubble is in hand shoots nothing.
bool ready() {
    const mainscript* main = mainscript::Instance.get();
    const Grid* slot = main && main->boxCatapult ? main->boxCatapult->get<Grid>() : nullptr;
    return main && GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Playing && main->nextShoot &&
           main->ballInHand && slot && !slot->isMoveBoxCapapult && !main->mapmoving && loaded() &&
           game::open_forms().empty();
}

std::string where(glm::vec2 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Closer to a board bubble's centre than this, a flying shot has met it (their bodies touch 0.425 apart upright and
// 0.55 side by side, and a physics step carries a shot 0.4 at most).
constexpr float kThrough = 0.25f;

float distance_to_segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float along = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
    return glm::distance(p, a + along * ab);
}

bool locked(const ball& shot) {
    const ball* lock = shot.targetBall.get();
    return lock && !lock->Destroyed() && lock->object().layer() == kBoardLayer;
}

// What a shot without an aim lock flies on through: bouncers and dark ghosts.
bool flown_through(const ball& b) {
    const auto* ghost = b.object().get<CheckBallGhost>();
    return b.object().compare_tag("reaction") || (ghost && !ghost->isOn);
}

// The board cell nearest to the point holds a dark ghost.
bool in_dark_ghosts_cell(glm::vec2 p) {
    const creatorBall* creator = creatorBall::Instance.get();
    if (!creator) return false;
    const Box* nearest = nullptr;
    float best = 0;
    for (const Ref<Box>& square : creator->squares) {
        const Box* cell = square.get();
        if (!cell) continue;
        const float d = glm::distance(p, glm::vec2(cell->object().position()));
        if (!nearest || d < best) nearest = cell, best = d;
    }
    const Object* held = nearest ? nearest->Busy().get() : nullptr;
    const auto* ghost = held ? held->get<CheckBallGhost>() : nullptr;
    return ghost && !ghost->isOn;
}

// A shot that stops in a dark ghost's cell takes no cell: it rests there until its turn re-seats it in a free one,
// unless it makes a match first and pops there with its group. What the turn showed of that.
struct PopInGhostCell {
    std::vector<std::pair<Ref<ball>, std::string>> board;  // at the release, with their colours: a pop renames them
    std::string tag;                                       // the shot's, while it flies
    bool stopped = false, in_ghost_cell = false, popped = false, touched = false;
    std::set<size_t> matched;  // bubbles of the shot's colour seen popping after it
    PopInGhostCell() {
        for (ball* b : on_board()) board.emplace_back(Ref<ball>(b), b->object().tag());
    }
    void watch(const Ref<ball>& shot) {
        if (shot && !popped) {
            if (shot->setTarget) tag = shot->object().tag();
            if (!shot->setTarget && !stopped) {
                stopped = true;
                in_ghost_cell = in_dark_ghosts_cell(shot->object().position());
            }
        }
        if (!popped && shot && (shot->isdestroy || shot->Destroyed())) popped = true;
        if (!popped) return;
        for (size_t i = 0; i < board.size(); ++i) {
            const ball* b = board[i].first.get();
            if (!b || board[i].second != tag || !b->isdestroy || b->falling || matched.contains(i)) continue;
            matched.insert(i);
            if (shot && glm::distance(glm::vec2(b->object().position()), glm::vec2(shot->object().position())) < kTouch)
                touched = true;
        }
    }
    bool popped_in_a_match() const { return in_ghost_cell && popped && touched && matched.size() >= kMatchedWithShot; }
    std::string told() const {
        std::string rest = in_ghost_cell ? ", stopped in a dark ghost's cell" : "";
        if (!popped) return rest;
        return rest + ", popped with " + std::to_string(matched.size()) + " of its colour" +
               (touched ? "" : ", none touching it");
    }
};

// What a failed comparison tells of its shot: where the line bent, what its aim lock was, and where it flew and
// stopped.
struct Flight {
    std::string told;
    bool stopped = false;
    int steps = 0;
    std::set<const ball*> board;  // at the release: bubbles that settle meanwhile may do so under a flying shot
    glm::vec2 last{0};
    std::optional<glm::vec2> through;  // a bubble that a shot without an aim lock flew through
    Flight(const ball* shot, glm::vec2 bend) {
        for (const ball* b : on_board())
            if (!flown_through(*b)) board.insert(b);
        if (shot) last = shot->object().position();
        told = "; the line bent at " + where(bend) + ", the aim lock ";
        const ball* lock = shot ? shot->targetBall.get() : nullptr;
        told += lock ? lock->object().tag() + " at " + where(lock->object().position()) : "none";
        if (shot && shot->aimClearToTop) told += " (clear to the top)";
        told += ", the flight";
    }
    void follow(const ball* shot) {
        if (!shot || stopped) return;
        const glm::vec2 now = shot->object().position();
        if (shot->setTarget && !locked(*shot) && !through)
            for (const ball* b : on_board())
                if (board.contains(b) && distance_to_segment(b->object().position(), last, now) < kThrough)
                    through = glm::vec2(b->object().position());
        last = now;
        if (shot->setTarget) {
            if (steps++ % 3 == 0) told += " " + where(shot->object().position());
        } else if (steps > 0) {
            stopped = true;
            told += ", stopped at " + where(shot->object().position());
        }
    }
};

struct AimLanding : ::testing::TestWithParam<int> {
    // A game of its own for each level, as a run of that level alone has: the levels played before it would change
    // the colours dealt, and so the board that its shots meet.
    Driver driver{Options{.content = long_levels()}};
    AimLanding() {
        for (const char* line : {"set LauchedPolicy 1", "set RateGame 1", "launch"}) driver.execute(line);
    }
    // GLINTBAY_AIM_SEED plays other shots on the same levels.
    std::mt19937 random{static_cast<uint32_t>(GetParam() * 7919) + seed_offset()};

    // A release on a button (an empty partner item opens its shop) shoots nothing; the form it opened is closed.
    bool closed_a_form() {
        const auto screen = ok("screen");
        if (screen["forms"].empty()) return false;
        for (const auto& b : screen["buttons"]) {
            const std::string name = b["name"];
            if (name.ends_with("/close")) {
                ok("tap " + name);
                ok("wait 1.5");
                return true;
            }
        }
        return false;
    }
    nlohmann::json ok(const std::string& line) {
        auto reply = driver.execute(line);
        EXPECT_EQ(reply["ok"], true) << line << ": " << reply.dump();
        return reply;
    }
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }

    void start() {
        ok("level " + std::to_string(GetParam()));
        ok("wait 0.5");
        ok("until state Playing 30");
        ok("wait 1");  // the ready-go has left the screen
        driver.step_until(ready, kSettleSeconds);
    }

    // No two bubbles in one cell, each in the cell that names it, and each joined to the top row.
    void expect_settled(int shot) {
        const auto board = on_board();
        std::vector<bool> held(board.size(), false);
        std::vector<size_t> walk;
        for (size_t i = 0; i < board.size(); ++i) {
            ball& b = *board[i];
            ASSERT_TRUE(b.mesh) << "shot " << shot << ": a board bubble without a cell at "
                                << where(b.object().position());
            EXPECT_EQ(b.mesh->get<Box>()->Busy().get(), &b.object()) << "shot " << shot;
            for (size_t j = i + 1; j < board.size(); ++j)
                EXPECT_GT(glm::distance(glm::vec2(b.object().position()), glm::vec2(board[j]->object().position())),
                          kSameCell)
                    << "shot " << shot << ": two bubbles in one cell at " << where(b.object().position());
            if (b.mesh->get<Box>()->row == 0) {
                held[i] = true;
                walk.push_back(i);
            }
        }
        while (!walk.empty()) {
            const size_t at = walk.back();
            walk.pop_back();
            for (size_t j = 0; j < board.size(); ++j)
                if (!held[j] && glm::distance(glm::vec2(board[at]->object().position()),
                                              glm::vec2(board[j]->object().position())) < kTouch) {
                    held[j] = true;
                    walk.push_back(j);
                }
        }
        for (size_t i = 0; i < board.size(); ++i)
            EXPECT_TRUE(held[i]) << "shot " << shot << ": " << board[i]->object().tag() << " hangs unsupported at "
                                 << where(board[i]->object().position());
    }

    // Random shots, each compared with where its line ended when compare_landing, each turn's board checked.
    void play(bool compare_landing) {
        start();
        int compared = 0, refused = 0;
        float worst = 0;
        for (int shot = 0; shot < shots_per_level(); ++shot) {
            if (over()) {
                ok("wait 3");
                start();
            }
            ASSERT_TRUE(ready()) << "shot " << shot << ": the level never let the next shot go, state "
                                 << ok("board")["state"];
            const glm::vec2 aim{uniform(-3.5f, 3.5f), uniform(kAimFloor, kAimTop)};
            const glm::vec2 at = Camera::main()->world_to_screen(aim);
            std::set<const Object*> taken;
            for (ball* b : on_board()) taken.insert(b->mesh.get());
            DrawLine::waypoints.fill(kNotDrawn);
            Input::feed_press(0, at);
            driver.step();
            driver.step();
            const glm::vec2 end = DrawLine::waypoints[2];
            const glm::vec2 bend = DrawLine::waypoints[1];
            // A press on a tutorial's hint shows no line; the hint may be gone by the release, which then shoots.
            // A line shows one bounce: when the part after it meets only the other wall, the line ends on the first
            // wall and says nothing of where the shot, bouncing again, will land. So does a line that ends on a
            // bouncer: the shot bounces off it too.
            const bool drawn = end != kNotDrawn && std::abs(end.x) < kWallFace && !on_bouncer(end);
            const Ref<ball> flying = loaded();
            Input::feed_release(0, at);
            driver.step();
            // A release over the top bar or a button shoots nothing (an empty item's or booster's button opens its
            // shop, which is closed); one that shoots presses no button.
            if (!flying || !flying->setTarget) {
                driver.step_until([] { return over() || ready() || !game::open_forms().empty(); }, kSettleSeconds);
                if (!game::open_forms().empty()) {
                    ok("wait 1");  // the form has opened
                    ASSERT_TRUE(closed_a_form()) << "shot " << shot << ": " << ok("screen").dump();
                    driver.step_until([] { return over() || ready(); }, kSettleSeconds);
                }
                ASSERT_LT(++refused, 4 * shots_per_level()) << "the level refuses most releases";
                --shot;  // it was no shot
                continue;
            }
            EXPECT_TRUE(game::open_forms().empty())
                << "shot " << shot << " at " << where(aim) << ": the release also opened " << ok("screen")["forms"];
            Flight flight(flying.get(), bend);
            PopInGhostCell ghost_cell;
            const bool item = !ball::checkNotItemBall(flying->object());
            // The cell the shot takes, seen as soon as it fills: it may burst straight after. Only the shot's own
            // counts: a cannon may fill one meanwhile.
            std::optional<glm::vec2> cell;
            bool plain = false;  // the kind is known once it flies
            driver.step_until(
                [&] {
                    flight.follow(flying.get());
                    ghost_cell.watch(flying);
                    if (!cell && flying && flying->mesh && !taken.contains(flying->mesh.get()) &&
                        flying->object().layer() == kBoardLayer) {
                        cell = glm::vec2(flying->mesh->position());
                        plain = kPlain.contains(flying->object().tag());
                    }
                    return over() || (cell && ready());
                },
                kFlightSeconds);
            driver.step_until(
                [&] {
                    ghost_cell.watch(flying);
                    return over() || ready();
                },
                kSettleSeconds);
            // An item bursts without a cell; any other shot takes one, passing dark ghosts on its way, or pops in a
            // match where it stopped in a dark ghost's cell.
            if (!cell) {
                if (!item && !ghost_cell.popped_in_a_match())
                    ADD_FAILURE() << "shot " << shot << " at " << where(aim) << " took no cell" << flight.told
                                  << (flight.stopped ? "" : ", still flying") << ghost_cell.told();
                continue;
            }
            if (flight.through)
                ADD_FAILURE() << "shot " << shot << " at " << where(aim) << " flew through the bubble at "
                              << where(*flight.through) << flight.told;
            if (compare_landing && cell && plain && drawn) {
                ++compared;
                worst = std::max(worst, glm::distance(*cell, end));
                EXPECT_LT(glm::distance(*cell, end), kBeside)
                    << "shot " << shot << " at " << where(aim) << ": the line ended at " << where(end)
                    << ", the shot took the cell at " << where(*cell) << flight.told;
            }
            if (over()) continue;  // the board of a won or lost level is cleared away
            expect_settled(shot);
            if (HasFatalFailure()) return;
        }
        if (compare_landing) {
            EXPECT_GT(compared, shots_per_level() / 2);
            std::printf(
                "aim landing, level %d: %d shots compared with their lines, the farthest cell %.2f from its line's "
                "end\n",
                GetParam(), compared, worst);
        }
        EXPECT_TRUE(driver.all_ok());
    }
};

TEST_P(AimLanding, EveryTurnSettlesIntoASoundBoard) {
    play(false);
}

// The line and the shot's aim lock sweep the same width: a line that slipped between two bubbles of a row, or a
// shot that stopped on a bubble it only grazed while the line went on to the top, ends far from the cell taken.
TEST_P(AimLanding, AShotTakesTheCellWhereItsAimLineEnded) {
    play(true);
}

INSTANTIATE_TEST_SUITE_P(ShippedBoards, AimLanding, ::testing::ValuesIn(levels()));

}  // namespace
}  // namespace gb::drive
