// What a bubble at rest does to the special bubbles it touches.

#include <gtest/gtest.h>

#include "pop_fixture.h"

namespace gb {
namespace {

struct Reactions : PopFixture {
    Reactions() { make_cells(3); }
};

TEST_F(Reactions, SpecialNeighboursReactToABubbleAtRest) {
    struct Case {
        const char* name;
        BallColor neighbour;
        bool neighbourPops;
        bool restingPops;
    };
    const Case cases[] = {
        {"cloud", BallColor::cloud, true, false},
        {"emptier", BallColor::holo_clean, true, true},
        {"bubble", BallColor::bubble, true, true},
        {"plain", BallColor::green, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (ball* b : on_board()) Object::destroy(b->object());
        app.step();
        Ref<ball> near = &place(0, 4, k.neighbour);
        Ref<ball> resting = &place(0, 5, BallColor::blue);
        settle_board();
        resting->checkNearestBallsItems();
        seconds_pass(2);
        EXPECT_EQ(!alive(near), k.neighbourPops);
        EXPECT_EQ(!alive(resting), k.restingPops);
    }
}

// A death bubble beside a bubble at rest matches, and pops even alone.
TEST_F(Reactions, ADeathBubbleBesideARestingBubbleMatches) {
    Ref<ball> die = &place(0, 4, BallColor::die);
    Ref<ball> resting = &place(0, 5, BallColor::blue);
    settle_board();
    resting->checkNearestBallsItems();
    seconds_pass(2);
    EXPECT_FALSE(alive(die));
    EXPECT_TRUE(alive(resting));
}

}  // namespace
}  // namespace gb
