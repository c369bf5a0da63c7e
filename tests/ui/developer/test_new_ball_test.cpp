// The development check of the next bubble's colour: only colours still on the board, by the level's weights.

#include "ui/developer/legacy/test_new_ball.h"

#include <gtest/gtest.h>

#include "platform/system/random.h"

namespace gb {
namespace {

TEST(TestNewBall, DrawsOnlyColoursLeftByTheirWeightsAndElseTheFirstLeft) {
    Random::seed(5);
    const std::vector<BallColor> rest = {BallColor::red, BallColor::green};
    const std::vector<std::pair<BallColor, int>> weights = {
        {BallColor::blue, 100}, {BallColor::red, 1}, {BallColor::green, 3}};
    int green = 0;
    constexpr int kRounds = 20000;
    for (int i = 0; i < kRounds; ++i) {
        const BallColor drawn = TestNewBall::RandomBallColor(rest, weights);
        ASSERT_TRUE(drawn == BallColor::red || drawn == BallColor::green);
        green += drawn == BallColor::green;
    }
    EXPECT_NEAR(green / static_cast<double>(kRounds), 0.75, 0.02);

    // Nothing left weighs: the first colour left; nothing left at all: no plain colour.
    EXPECT_EQ(TestNewBall::RandomBallColor(rest, {{BallColor::blue, 5}, {BallColor::green, 0}}), BallColor::red);
    EXPECT_EQ(TestNewBall::RandomBallColor({}, weights), BallColor::random);
}

}  // namespace
}  // namespace gb
