// The freezes on a board: which bubbles each turns into plain bubbles, and the few freeze sounds.

#include <gtest/gtest.h>

#include "../bubble/pop_fixture.h"
#include "platform/physics/collider.h"

namespace gb {
namespace {

// Checks the three freezes on one small board, where a bubble counts as frozen once its mainColor
// has become BallColor::bubble. The calls lockdead, lockdevil and locksubholo run in turn over the
// same bubbles, so each group of checks also rests on what the calls before it left untouched.
struct Freezes : PopFixture {
    Freezes() {
        make_cells(6);
        level->Balls = board;
    }
    static bool frozen(const Ref<ball>& b) { return b && b->mainColor == BallColor::bubble; }
};

TEST_F(Freezes, EachFreezeTakesItsOwnKindsAndLeavesTheRest) {
    for (int c = 0; c < 8; ++c) place(0, c, BallColor::die);
    Ref<ball> minus = place(1, 0, BallColor::pink_sub);
    Ref<ball> plus = place(1, 1, BallColor::blue_plus);
    Ref<ball> drain = place(1, 2, BallColor::holo_clean);
    Ref<ball> countdown = place(1, 3, BallColor::ball_holo_clean5);
    Ref<ball> covered = place(2, 0, BallColor::die);
    Ref<ball> coveredCountdown = place(2, 1, BallColor::ball_holo_clean2);
    covered->object().get<CircleCollider>()->set_enabled(false);
    coveredCountdown->object().get<CircleCollider>()->set_enabled(false);
    settle_board();

    level->lockdead();
    for (int c = 0; c < 8; ++c) EXPECT_TRUE(frozen(cell(0, c).Busy()->get<ball>())) << c;
    EXPECT_FALSE(frozen(covered)) << "a death bubble with its collider off is not frozen";
    // Must still hold here, or the check after lockdevil could not show which of the two calls
    // froze this bubble.
    EXPECT_FALSE(frozen(minus));

    level->lockdevil();
    EXPECT_TRUE(frozen(minus));
    EXPECT_FALSE(frozen(plus)) << "plus-move bubbles stay";

    level->locksubholo();
    EXPECT_TRUE(frozen(drain));
    EXPECT_TRUE(frozen(countdown));
    EXPECT_TRUE(frozen(coveredCountdown)) << "a countdown is frozen with its collider off";
    // The predicate answers for countdown kinds: it refuses holo_clean, although locksubholo has
    // just frozen such a bubble, so a false answer does not mean that the freeze spares the kind.
    EXPECT_TRUE(mainscript::CheckBallLockSubHolo(BallColor::ball_holo_clean9));
    EXPECT_FALSE(mainscript::CheckBallLockSubHolo(BallColor::holo_clean));
}

}  // namespace
}  // namespace gb
