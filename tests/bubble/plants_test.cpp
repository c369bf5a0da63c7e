// Vine plants: the growth of the vines turn by turn, the plant's switch, its release and the freeing of vines.

#include <gtest/gtest.h>

#include "level/convolve_ball.h"
#include "level/vines_ball.h"
#include "pop_fixture.h"

namespace gb {
namespace {

struct Plants : PopFixture {
    Plants() { make_cells(4); }

    ball& plant_at(int row, int col, BallColor kind = BallColor::convolve_off) {
        ball& p = place(row, col, kind);
        p.isActiveConvolve = true;
        creator->ballConvolve.emplace_back(p);
        return p;
    }
    // A plant's turn as a settled shot without a pop starts it.
    void turn(ball& plant) {
        plant.ConvolveOn();
        seconds_pass(0.7f);
        level->connectNearBallsGlobal();
    }
    static int kind(const ball& b) { return to_int(b.mainColor); }
};

TEST_F(Plants, APlantFinishesAHalfWrappedBubbleFirstThenMovesOnAndClosesWhenNoneIsLeft) {
    ball& plant = plant_at(1, 3);
    ball& red = place(1, 2, BallColor::red);
    ball& blue = place(1, 4, BallColor::blue);
    ball& half = place(0, 3, BallColor::convolve_green_1);
    settle_board();
    turn(plant);
    EXPECT_EQ(half.mainColor, BallColor::convolve_green_2) << "the stage-1 neighbour goes first";
    EXPECT_EQ(half.targetConvolveBall.get(), &plant);
    EXPECT_EQ(plant.mainColor, BallColor::convolve_on);
    EXPECT_NE(plant.object().child(0).get<ConvolveBall>(), nullptr);

    // One of the plain ones next, over two turns, then the last one; the plant closes as it finishes it.
    turn(plant);
    ball& first = kind(red) != 3 ? red : blue;
    ball& second = &first == &red ? blue : red;
    EXPECT_TRUE(first.CheckVinesBall() && !first.CheckVinesBall2());
    turn(plant);
    EXPECT_TRUE(first.CheckVinesBall2());
    EXPECT_FALSE(second.CheckVinesBall()) << "the same bubble is wrapped until it is done";
    EXPECT_EQ(plant.mainColor, BallColor::convolve_on);
    turn(plant);
    turn(plant);
    EXPECT_TRUE(second.CheckVinesBall2());
    EXPECT_EQ(plant.mainColor, BallColor::convolve_off) << "no neighbour left to wrap";
    EXPECT_EQ(plant.lstVinesBall.size(), 3u);
    EXPECT_NE(second.object().child(0).get<VinesBall>(), nullptr);
    EXPECT_EQ(second.object().child_count(), 1u) << "the old visual left";
}

TEST_F(Plants, ABubbleWrappedByOnePlantIsNotTakenByAnother) {
    ball& mine = plant_at(0, 2);
    ball& other = plant_at(0, 4);
    ball& shared = place(0, 3, BallColor::yellow);
    settle_board();
    turn(mine);
    EXPECT_EQ(shared.targetConvolveBall.get(), &mine);
    turn(other);
    EXPECT_EQ(shared.mainColor, BallColor::convolve_yellow_1) << "the other plant found nothing to wrap";
    EXPECT_EQ(other.mainColor, BallColor::convolve_off);
}

// Only a popped group of three or more touching the plant switches it off; the turn waits 0.4 s and is dropped
// when the shot has started to fall.
TEST_F(Plants, APopBesideThePlantSwitchesItOff) {
    ball& plant = plant_at(0, 0, BallColor::convolve_on);
    place(0, 1, BallColor::red);
    ball& far = place(2, 5, BallColor::green);
    settle_board();
    ball& shot = place(1, 0, BallColor::red);  // touches the plant; two reds are no pop
    settle_board();
    shot.start_routine(shot.IEConvelvoCheckRun({shot.object(), plant.object()}));
    seconds_pass(0.3f);
    EXPECT_EQ(plant.mainColor, BallColor::convolve_on) << "the turn waits 0.4 s";
    seconds_pass(0.8f);
    EXPECT_EQ(plant.mainColor, BallColor::convolve_on) << "a pair does not switch it off";

    std::vector<Ref<Object>> popped{shot.object(), far.object(), far.object()};
    popped[2] = place(3, 5, BallColor::green).object();
    settle_board();
    shot.start_routine(shot.IEConvelvoCheckRun(popped));
    seconds_pass(0.5f);
    EXPECT_EQ(plant.mainColor, BallColor::convolve_off);

    plant.InitBall(BallColor::convolve_on, "test");
    settle_board();
    shot.start_routine(shot.IEConvelvoCheckRun(popped));
    shot.falling = true;
    seconds_pass(0.5f);
    EXPECT_EQ(plant.mainColor, BallColor::convolve_on) << "a falling shot's turn does nothing";
}

TEST_F(Plants, AShotBesideThePlantIsConsumedAndThePlantReleasesItsVinesAndPops) {
    Ref<ball> plant = &plant_at(0, 3);
    ball& wrapped = place(0, 4, BallColor::convolve_red_2);
    ball& loose = place(0, 2, BallColor::convolve_blue_1);  // nobody's yet: the plant adopts it
    wrapped.targetConvolveBall = plant;
    plant->lstVinesBall = {wrapped};
    settle_board();
    Ref<ball> shot = &place(1, 3, BallColor::green);
    settle_board();
    shot->checkNearestBallsItems();
    app.step();
    EXPECT_TRUE(shot->destroyed) << "the shot is consumed";
    EXPECT_TRUE(plant->isConvolveExplode);
    seconds_pass(0.55f);
    EXPECT_EQ(wrapped.mainColor, BallColor::red);
    EXPECT_EQ(wrapped.object().tag(), "red");
    EXPECT_EQ(loose.mainColor, BallColor::blue);
    EXPECT_FALSE(wrapped.targetConvolveBall);
    seconds_pass(0.2f);
    EXPECT_TRUE(plant->destroyed) << "the plant pops 0.15 s after its vines";
}

TEST_F(Plants, AReleasingPlantTakesNoMoreTurns) {
    ball& plant = plant_at(0, 3, BallColor::convolve_on);
    ball& plain = place(0, 4, BallColor::red);
    settle_board();
    plant.ConvolveExplode();
    ball& shot = place(3, 8, BallColor::blue);
    settle_board();
    shot.start_routine(shot.IEConvelvoCheckRun({shot.object()}));
    seconds_pass(0.45f);
    EXPECT_EQ(plain.mainColor, BallColor::red);
    EXPECT_EQ(plant.mainColor, BallColor::convolve_on);
}

// In a popped list a fully wrapped bubble is freed, not popped; a match frees the vines around its group; a rainbow
// frees the wrapped bubbles around what it eats and closes their plants.
TEST_F(Plants, PopsFreeVinesInsteadOfPoppingThem) {
    ball& plant = plant_at(3, 0, BallColor::convolve_on);
    ball& caught = place(0, 0, BallColor::convolve_pink_2);
    ball& plain = place(0, 1, BallColor::pink);
    settle_board();
    plain.destroy({caught.object(), plain.object()}, true, false);
    seconds_pass(0.2f);
    EXPECT_EQ(caught.mainColor, BallColor::pink);
    EXPECT_FALSE(caught.destroyed);
    EXPECT_TRUE(plain.destroyed);

    ball& neighbour = place(1, 4, BallColor::convolve_violet_1);
    ball& a = place(0, 4, BallColor::green);
    settle_board();
    ball::VinesExplode({a.object()});
    EXPECT_EQ(neighbour.mainColor, BallColor::violet);

    ball& eaten = place(2, 1, BallColor::yellow);
    ball& beside = place(2, 2, BallColor::convolve_blue_2);
    beside.targetConvolveBall = &plant;
    settle_board();
    eaten.destroy({eaten.object()}, true, true);
    seconds_pass(0.2f);
    EXPECT_EQ(beside.mainColor, BallColor::blue);
    EXPECT_EQ(plant.mainColor, BallColor::convolve_off);
}

TEST_F(Plants, AFreedBubbleCanBeWrappedAgain) {
    ball& plant = plant_at(0, 0);
    ball& b = place(0, 1, BallColor::convolve_green_2);
    b.targetConvolveBall = &plant;
    settle_board();
    seconds_pass(0.1f);
    b.VinesExplodeColor();
    EXPECT_EQ(b.mainColor, BallColor::green);
    EXPECT_FALSE(b.isVinesExplode);
    turn(plant);
    EXPECT_EQ(b.mainColor, BallColor::convolve_green_1);
}

}  // namespace
}  // namespace gb
