// The hand-off of a snapped shot to the match check, in the states a shot can land in.

#include <gtest/gtest.h>

#include "../bubble/pop_fixture.h"

namespace gb {
namespace {

struct ShotResolution : PopFixture {
    ShotResolution() {
        make_cells(3);
        level->Balls = board;
    }
    // Three reds hanging from the top row, the last one the shot that has just snapped.
    ball& red_group(int first_column) {
        place(0, first_column, BallColor::red);
        place(0, first_column + 1, BallColor::red);
        return place(0, first_column + 2, BallColor::red);
    }
};

// A shot keeps flying through a pause, so it may land in Pause or in the second after it: it is resolved there as
// in Playing. A shot landing after the level has ended resolves nothing.
TEST_F(ShotResolution, AShotLandingInAPauseOrTheSecondAfterItStillMatches) {
    struct Case {
        GameState state;
        int column;
        bool resolved;
    };
    const Case cases[] = {{GameState::GameOver, 0, false},    {GameState::Win, 0, false},
                          {GameState::BlockedGame, 0, false}, {GameState::Playing, 0, true},
                          {GameState::Pause, 4, true},        {GameState::WaitAfterClose, 8, true}};
    ball& first = red_group(0);
    ball& second = red_group(4);
    ball& third = red_group(8);
    ball* shots[] = {&first, nullptr, nullptr, nullptr, &second, nullptr, nullptr, nullptr, &third};
    settle_board();
    for (const Case& c : cases) {
        SCOPED_TRACE(GameStateName(c.state));
        ball& shot = *shots[c.column];
        level->countOfPreparedToDestroy = 0;
        state->gameStatus = c.state;
        level->CheckBall(shot);
        EXPECT_EQ(level->countOfPreparedToDestroy, c.resolved ? 3 : 0);
        EXPECT_EQ(level->nextShoot, !c.resolved) << "a popping group holds the next shot until its turn ends";
        seconds_pass(2.5f);
        EXPECT_TRUE(level->nextShoot) << "the turn ends";
        for (int col = c.column; col < c.column + 3; ++col) EXPECT_EQ(!cell(0, col).Busy(), c.resolved) << col;
    }
}

}  // namespace
}  // namespace gb
