// The bubbles that react to a shot or to a pop beside them, and the item tiles of the board, at work in the real
// level scene on small levels of their own (tests/level/reaction_levels), by shots alone. Each lowest row holds a
// colour pair with the bubble under test beside it; a shot aimed at the pair settles under it.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLowRow = 6;

struct ReactingObstacles : FixtureLevelsSuite {
    static void SetUpTestSuite() { start("reaction_levels"); }
    nlohmann::json play(int level) {
        ok("level " + std::to_string(level));
        ok("wait 0.5");
        EXPECT_EQ(ok("board")["level"], level);
        ok("until state Playing 30");
        ok("wait 1");
        return ok("board");
    }
    // Shoots at the bubble in a cell and lets the turn play out.
    void shoot_at(const nlohmann::json& board, int row, int col, float settle = 3) {
        const nlohmann::json* at = cell(board, row, col);
        ASSERT_TRUE(at) << "nothing at " << row << "," << col;
        ok("shoot " + std::to_string((*at)["x"].get<double>()) + " " + std::to_string((*at)["y"].get<double>()));
        ok("wait " + std::to_string(settle));
    }
    static const nlohmann::json* cell(const nlohmann::json& board, int row, int col) {
        for (const auto& b : board["bubbles"])
            if (b["row"] == row && b["col"] == col) return &b;
        return nullptr;
    }
    static std::optional<std::string> tag(const nlohmann::json& board, int row, int col) {
        const nlohmann::json* b = cell(board, row, col);
        return b ? std::optional((*b)["tag"].get<std::string>()) : std::nullopt;
    }
    static int count(const nlohmann::json& board, int lo, int hi) {
        int n = 0;
        for (const auto& b : board["bubbles"]) n += b["kind"] >= lo && b["kind"] <= hi;
        return n;
    }
};

TEST_F(ReactingObstacles, IceBesideAPoppedPairTakesItsColour) {
    const auto before = play(30);
    ASSERT_EQ(tag(before, kLowRow, 5), "ice");
    shoot_at(before, kLowRow, 3);
    const auto after = ok("board");
    EXPECT_FALSE(cell(after, kLowRow, 3) || cell(after, kLowRow, 4)) << "the red pair popped with the shot";
    EXPECT_EQ(tag(after, kLowRow, 5), "red");
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(ReactingObstacles, AGiftBesideAPoppedPairOpens) {
    const auto before = play(240);
    ASSERT_EQ(tag(before, kLowRow, 5), "gift");
    shoot_at(before, kLowRow, 3);
    const auto after = ok("board");
    const nlohmann::json* opened = cell(after, kLowRow, 5);
    ASSERT_TRUE(opened);
    // No partner item is shown, so an item bubble (13 to 16) or a plus bubble of a colour in play (71 to 74).
    const int made = (*opened)["kind"];
    EXPECT_TRUE((made >= 13 && made <= 16) || (made >= 71 && made <= 74)) << made;
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(ReactingObstacles, APoppedLockReleasesTheChainsInItsLineLinkByLink) {
    const auto before = play(70);
    ASSERT_EQ(tag(before, kLowRow, 5), "lock");
    shoot_at(before, kLowRow, 3);
    const auto after = ok("board");
    EXPECT_FALSE(cell(after, kLowRow, 5)) << "the red lock popped with the red pair";
    EXPECT_EQ(tag(after, kLowRow, 6), "red");
    EXPECT_EQ(tag(after, kLowRow, 7), "yellow") << "the release went on from the first chain";
    EXPECT_EQ(tag(after, kLowRow - 1, 6), "chain") << "a slanted chain is not in the lock's line";
    EXPECT_TRUE(driver.all_ok());
}

// Item values of 0.3 show how much a red match has charged; the countdown empties every meter.
TEST_F(ReactingObstacles, ACountdownTicksAfterAPopAndAMissThenEmptiesTheMeters) {
    const auto before = play(610);
    ASSERT_EQ(tag(before, kLowRow, 5), "ball_holo_clean");
    shoot_at(before, kLowRow, 3);
    const auto ticked = ok("board");
    ASSERT_TRUE(cell(ticked, kLowRow, 5)) << "one tick is left";
    EXPECT_GT(ticked["charges"][0], 0) << "the red match charged the red item";
    ASSERT_EQ(ticked["loaded"], "yellow");
    shoot_at(ticked, kLowRow, 7);  // blue: a miss
    const auto after = ok("board");
    EXPECT_FALSE(cell(after, kLowRow, 5)) << "the countdown went off";
    EXPECT_EQ(after["charges"], (nlohmann::json{0, 0, 0, 0}));
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(ReactingObstacles, AShotTouchingATurtleTurnsItIntoItsNeighboursColour) {
    const auto before = play(600);
    ASSERT_EQ(tag(before, kLowRow, 5), "turtle");
    ASSERT_EQ(before["loaded"], "yellow");
    shoot_at(before, kLowRow, 5);
    const auto after = ok("board");
    EXPECT_EQ(tag(after, kLowRow, 5), "red");
    EXPECT_EQ(count(after, 108, 108), 0);
    EXPECT_TRUE(driver.all_ok());
}

// The fire's circle reaches the water above it; the water's row reaches a tree and a sun, which go off in turn.
TEST_F(ReactingObstacles, AShotBesideABoardItemSetsOffItsBlastAndTheItemsItReaches) {
    const auto before = play(40);
    ASSERT_EQ(count(before, 13, 16), 4);
    shoot_at(before, kLowRow, 5, 5);
    const auto after = ok("board");
    EXPECT_EQ(count(after, 13, 16), 0);
    for (const auto& b : after["bubbles"]) EXPECT_NE(b["row"], kLowRow - 1) << "the water's row is cleared";
    EXPECT_LT(after["bubbles"].size(), before["bubbles"].size() - 20);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
