// The ten-moves button beside the out-of-moves warning goes through the booster bar's rules: with none in stock it
// opens the booster shop and gives nothing; with one it gives ten moves once and takes it from the stock.

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevel = 30;

struct TenMovesButton : ScenarioTest {
    // Eleven moves: one shot that matches nothing brings the warning and its button.
    TenMovesButton()
        : ScenarioTest({.content = gb::testing::LevelFile::unmatched_row(11).write_alone("ten-moves", kLevel)}) {}

    void reach_the_warning(int stock) {
        ok("set LauchedPolicy 1");
        ok("set RateGame 1");
        ok("set TenBallsBoost " + std::to_string(stock));
        ok("level " + std::to_string(kLevel));
        ok("until state Playing 30");
        ok("wait 1.5");
        ok("shoot 3 2");
        ASSERT_TRUE(wait_for("GamePlay/Tenball", 5));
        ok("until state Playing 5");
        ASSERT_EQ(moves(), 10);
    }
    int moves() { return ok("board")["moves"]; }
    int stock() {
        const auto value = ok("get TenBallsBoost")["value"];
        return value.is_null() ? 0 : value.get<int>();
    }
    void tap_without_stock(int moves_before);
};

// A tap with none in stock: the booster shop opens, and the moves stay as they were.
void TenMovesButton::tap_without_stock(int moves_before) {
    ok("tap GamePlay/Tenball");
    ok("until form BoostShop 5");
    ok("wait 0.5");
    EXPECT_EQ(moves(), moves_before);
    EXPECT_EQ(stock(), 0);
}

TEST_F(TenMovesButton, WithNoneInStockOpensTheShopAndGivesNothing) {
    reach_the_warning(0);
    tap_without_stock(10);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(TenMovesButton, WithOneInStockGivesTenMovesOnce) {
    reach_the_warning(1);
    ok("tap GamePlay/Tenball");
    ok("wait 0.5");
    EXPECT_EQ(moves(), 20);
    EXPECT_EQ(stock(), 0);
    // The stock is spent: a second tap asks the shop and gives nothing more.
    tap_without_stock(20);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
