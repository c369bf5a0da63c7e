// The obstacles at work in the real level scene, on small levels of their own (tests/level/obstacle_levels), by
// shots alone.

#include <memory>
#include <optional>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "bubble/ball.h"
#include "drive/driver.h"
#include "level/box.h"
#include "level/creator_ball/creator_ball.h"
#include "platform/physics/collider.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

// One driver plays every level in turn, as one player would.
struct Obstacles : FixtureLevelsSuite {
    static void SetUpTestSuite() { start("obstacle_levels"); }
    void play(int level) {
        ok("level " + std::to_string(level));
        // From a level the new one replaces the scene a frame or two later: the old one may still be Playing.
        ok("wait 0.5");
        ASSERT_EQ(ok("board")["level"], level);
        ok("until state Playing 30");
        ok("wait 1");
    }
    // The kind in a cell, none when it is empty.
    static std::optional<int> kind(const nlohmann::json& board, int row, int col) {
        for (const auto& b : board["bubbles"])
            if (b["row"] == row && b["col"] == col) return b["kind"].get<int>();
        return std::nullopt;
    }
    static int count(const nlohmann::json& board, int lo, int hi) {
        int n = 0;
        for (const auto& b : board["bubbles"]) n += b["kind"] >= lo && b["kind"] <= hi;
        return n;
    }
};

// One shot turns the masks, the mal bubbles and the ghosts, and the cannon fires a bubble beside itself.
TEST_F(Obstacles, TheBoardSwitchesBetweenShots) {
    play(470);
    const auto before = ok("board");
    ok("shoot 0.3 3.9");
    ok("wait 3");
    const auto after = ok("board");
    EXPECT_EQ(kind(after, 0, 4), 97);
    EXPECT_EQ(kind(after, 0, 5), 96);
    EXPECT_EQ(kind(after, 1, 1), 95);
    EXPECT_EQ(kind(after, 1, 2), 94);
    EXPECT_EQ(kind(after, 1, 3), 119);
    EXPECT_EQ(kind(after, 1, 4), 118);
    EXPECT_FALSE(kind(before, 2, 5) || kind(before, 2, 6));
    EXPECT_TRUE(kind(after, 2, 5) || kind(after, 2, 6)) << "the cannon fired into a free cell below it";
    EXPECT_EQ(count(after, 23, 28), count(before, 23, 28)) << "colour changers stay colour changers";
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Obstacles, APlantWrapsItsNeighboursAfterAMiss) {
    play(810);
    ok("shoot 0.0 3.9");
    ok("wait 3");
    const auto after = ok("board");
    EXPECT_EQ(kind(after, 1, 1), 147) << "the closed plant opened";
    EXPECT_GE(count(after, 148, 159), 2) << "it wrapped one more bubble";
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Obstacles, AShotBesideAPlantFreesItsVinesAndThePlantPops) {
    play(811);
    ok("shoot -1.5 3.9");
    ok("wait 3");
    const auto after = ok("board");
    EXPECT_EQ(count(after, 146, 159), 0);
    EXPECT_EQ(kind(after, 1, 2), 1);
    EXPECT_EQ(kind(after, 1, 4), 4);
    EXPECT_TRUE(driver.all_ok());
}

// The level weighs only violet, and one violet bubble hangs far from the dice.
TEST_F(Obstacles, ADiceBesideAMissRolls) {
    play(480);
    ok("shoot -2.1 3.9");
    ok("wait 3");
    const auto rolled = kind(ok("board"), 1, 1);
    ASSERT_TRUE(rolled);
    EXPECT_EQ(*rolled, 145) << "violet is the one other colour it may roll to";
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Obstacles, BalloonsAndACloudCutOffBurstWhereTheyHang) {
    play(481);
    ok("shoot 1.5 3.9");
    ok("wait 3");
    const auto after = ok("board");
    EXPECT_EQ(count(after, 134, 139) + count(after, 81, 81), 0);
    EXPECT_TRUE(driver.all_ok());
}

// Whether every cell that names an occupant holds it, on the cell: a bubble moved on must leave its cell free.
bool cells_hold_their_bubbles() {
    constexpr float kOnTheCell = 0.05f;
    creatorBall* creator = creatorBall::Instance.get();
    if (!creator) return false;
    for (const Ref<Box>& cell : creator->squares) {
        const Object* held = cell ? cell->Busy().get() : nullptr;
        const ball* bubble = held ? held->get<ball>() : nullptr;
        if (!bubble || bubble->Destroyed()) continue;
        const glm::vec2 off = glm::vec2(held->position()) - glm::vec2(cell->object().position());
        if (bubble->mesh.get() != &cell->object() || glm::length(off) > kOnTheCell) return false;
    }
    return true;
}

// A dark green ghost under a gap in the board, held by its neighbours: a shot at it passes it and takes a cell of the
// gap; lit by that shot, it stops the next shot, which takes a cell beside it.
TEST_F(Obstacles, AShotPassesADarkGhostAndLandsAgainstItOnceItIsLight) {
    constexpr int kDark = 120, kLight = 121, kGhostRow = 2, kGhostCol = 5;
    play(482);
    auto board = ok("board");
    ASSERT_EQ(kind(board, kGhostRow, kGhostCol), kDark);
    creatorBall* creator = creatorBall::Instance.get();
    ASSERT_TRUE(creator && creator->ballGhost.size() == 1 && creator->ballGhost[0]);
    const auto* box = creator->ballGhost[0]->get<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->enabled()) << "a dark ghost meets no shot";
    const auto shoot_at_ghost = [&] {
        const auto before = ok("board");
        for (const auto& b : before["bubbles"])
            if (b["row"] == kGhostRow && b["col"] == kGhostCol)
                ok(fmt::format("shoot {} {}", b["x"].get<float>(), b["y"].get<float>()));
        ok("wait 3");
        return ok("board");
    };
    board = shoot_at_ghost();
    EXPECT_TRUE(kind(board, 1, 4) || kind(board, 1, 5)) << "the shot went through the ghost into the gap above it";
    EXPECT_EQ(count(board, 1, 6), 23) << "it took a cell and popped nothing";
    EXPECT_EQ(kind(board, kGhostRow, kGhostCol), kLight);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(cells_hold_their_bubbles());
    board = shoot_at_ghost();
    EXPECT_TRUE(kind(board, 3, 4) || kind(board, 3, 5)) << "the light ghost stopped the shot below it";
    EXPECT_EQ(count(board, 1, 6), 24);
    EXPECT_EQ(kind(board, kGhostRow, kGhostCol), kDark);
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(cells_hold_their_bubbles());
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
