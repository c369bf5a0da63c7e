// Cannon bubbles fire a bubble of a level colour into a free cell next to them once a turn.

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace gb {
namespace {

// Each test puts one cannon at row 2, column 5 and drives its two stages by hand. canon_shoot
// picks a free cell into boxtarget, then Shootingball fires into it after a short delay, so the
// tests step a quarter second (15 frames) before reading ballShooting. The cases differ in how
// many cells are free and in whether the cannon is falling.
struct Cannons : BoardFixture {
    void fill_all_but(int freeRow, int freeCol) {
        for (const Ref<Box>& square : creator->squares) {
            if (!square) continue;
            const Box& box = *square.get();
            if (box.row == freeRow && box.col == freeCol) continue;
            if (box.row == 2 && box.col == 5) continue;  // the cannon's own cell
            place(box.row, box.col, BallColor::red);
        }
    }
};

TEST_F(Cannons, ACannonFiresIntoTheNearestFreeCell) {
    make_cells(5);
    ball& cannon = place(2, 5, BallColor::canon_on);
    place(1, 5, BallColor::blue);
    cannon.canon_shoot();
    ASSERT_TRUE(cannon.boxtarget);
    const Box& aimed = *cannon.boxtarget->get<Box>();
    EXPECT_EQ(std::abs(aimed.row - 2) + std::abs(aimed.col - 5) <= 2, true);
    EXPECT_FALSE(aimed.Busy());
    EXPECT_FALSE(cell(0, 0).get<BoxCollider>()->enabled()) << "the cells' colliders go off again";

    cannon.Shootingball();
    seconds_pass(0.25f);
    ASSERT_TRUE(cannon.ballShooting);
    EXPECT_EQ(aimed.Busy(), cannon.ballShooting);
    EXPECT_EQ(cannon.ballShooting->get<ball>()->mesh.get(), &aimed.object());
}

TEST_F(Cannons, TheSearchWidensUntilItFindsTheOneFreeCell) {
    make_cells(8);
    ball& cannon = place(2, 5, BallColor::canon_on);
    // The free cell is 2.7 across and 2.6 down from the cannon, about 3.75 away, so a search of
    // the adjoining cells alone would find nothing.
    fill_all_but(7, 0);
    cannon.canon_shoot();
    ASSERT_TRUE(cannon.boxtarget);
    EXPECT_EQ(cannon.boxtarget.get(), &cell(7, 0).object());
}

TEST_F(Cannons, OnAFullBoardTheSearchEndsAndNothingIsFired) {
    make_cells(6);
    ball& cannon = place(2, 5, BallColor::canon_on);
    // No cell has row -1, so nothing is skipped except the cannon's own cell.
    fill_all_but(-1, -1);
    cannon.canon_shoot();
    EXPECT_FALSE(cannon.boxtarget);
    cannon.Shootingball();
    seconds_pass(0.25f);
    EXPECT_FALSE(cannon.ballShooting);
}

TEST_F(Cannons, AFallingCannonHoldsItsFire) {
    make_cells(4);
    ball& cannon = place(2, 5, BallColor::canon_on);
    cannon.canon_shoot();
    ASSERT_TRUE(cannon.boxtarget);
    cannon.Shootingball();
    // Set after the shot is ordered but before its delay runs out, so the state at firing time
    // decides. The target stays picked, and its cell stays free.
    cannon.falling = true;
    seconds_pass(0.25f);
    EXPECT_FALSE(cannon.ballShooting);
    EXPECT_FALSE(cannon.boxtarget->get<Box>()->Busy());
}

}  // namespace
}  // namespace gb
