// The partner items on the shot, alone and combined, in the real level scene by taps: a match of a colour fills its
// item, taps on the items put them on the loaded bubble, whose tag names the combination, and the shot clears its
// area when it settles. Level 45 of tests/level/reaction_levels fills an item on one match.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr const char* kButtons[] = {"red", "green", "blue", "yellow"};

struct ItemShots : ScenarioTest {
    ItemShots() : ScenarioTest({.content = std::filesystem::path(GLINTBAY_TEST_LEVELS) / "reaction_levels"}) {}

    void shoot(double x, double y) { ok("shoot " + std::to_string(x) + " " + std::to_string(y)); }

    // Shoots the loaded bubble at the lowest bubble of its colour until every item asked for is full.
    void fill(const std::vector<int>& items) {
        for (int shot = 0; shot < 30; ++shot) {
            const auto board = ok("board");
            bool full = true;
            for (int i : items) full = full && board["charges"][i] >= 1;
            if (full) return;
            const nlohmann::json* aim = nullptr;
            for (const auto& b : board["bubbles"])
                if (b["tag"] == board["loaded"] && (!aim || b["y"] < (*aim)["y"])) aim = &b;
            if (!aim) aim = &board["bubbles"][0];
            shoot((*aim)["x"], (*aim)["y"]);
            ok("wait 2.5");
        }
        ADD_FAILURE() << "the items did not fill";
    }
    // Bubbles still on the board: a popped one keeps its object, tagged "Ball", until its removal.
    static size_t standing(const nlohmann::json& board) {
        return static_cast<size_t>(
            std::ranges::count_if(board["bubbles"], [](const auto& b) { return b["tag"] != "Ball"; }));
    }
};

TEST_F(ItemShots, EachItemAndCombinationOnTheShotClearsItsArea) {
    struct Case {
        std::vector<int> items;  // in the order tapped: 0 red, 1 green, 2 blue, 3 yellow
        const char* tag;
        size_t cleared;  // at least this many board bubbles go
    };
    const Case cases[] = {
        {{0}, "item_fire", 5},         {{1}, "item_tree", 5},         {{2}, "item_water", 5},
        {{3}, "item_sun", 5},          {{0, 1}, "item_r_g", 8},       {{0, 2}, "item_r_b", 8},
        {{0, 3}, "item_r_y", 8},       {{1, 2}, "item_g_b", 8},       {{1, 3}, "item_g_y", 8},
        {{2, 3}, "item_b_y", 12},      {{0, 1, 2}, "item_r_g_b", 12}, {{0, 2, 3}, "item_r_b_y", 12},
        {{0, 1, 3}, "item_r_g_y", 12}, {{1, 2, 3}, "item_g_b_y", 12}, {{0, 1, 2, 3}, "dragon", 30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tag);
        ok("level 45");
        ok("wait 0.5");  // the last case's scene may still be Playing for a frame or two
        ok("until state Playing 30");
        ok("wait 1");
        fill(k.items);
        for (int i : k.items) {
            ok(std::string("tap GamePlay/item/") + kButtons[i]);
            ok("until state Playing 10");
            ok("wait 0.5");
        }
        const auto before = ok("board");
        ASSERT_EQ(before["loaded"], k.tag);
        // Into the gap of the lowest row, which lies a row below the lowest full one.
        double lowest = 100;
        for (const auto& b : before["bubbles"]) lowest = std::min(lowest, b["y"].get<double>());
        shoot(0.3, lowest);
        const bool poseidon = k.items.size() == 4;
        if (poseidon) {
            ok("wait 3");
            EXPECT_EQ(ok("board")["state"], "WaitForItem") << "Poseidon holds the level while he acts";
        }
        ok(poseidon ? "wait 13" : "wait 4");
        const auto after = ok("board");
        EXPECT_GE(standing(before) - standing(after), k.cleared);
        // The target may fall with what a blast cuts off.
        EXPECT_TRUE(after["state"] == "Playing" || after["state"] == "Win") << after["state"];
    }
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
