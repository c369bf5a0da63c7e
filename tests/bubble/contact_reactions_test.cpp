// What a bubble at rest does to the special bubbles it touches.

#include <gtest/gtest.h>

#include "level/game_play.h"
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

// A board item beside a bubble at rest goes off a moment later, once, in a super turn, and takes its area.
TEST_F(Reactions, ABoardItemBesideARestingBubbleGoesOffOnce) {
    Ref<ball> fire = &place(0, 4, BallColor::item_fire);
    Ref<ball> resting = &place(0, 5, BallColor::blue);
    Ref<ball> beyond = &place(1, 3, BallColor::red);
    settle_board();
    GamePlay::Instance->isSuper = false;
    resting->checkNearestBallsItems();
    EXPECT_TRUE(GamePlay::Instance->isSuper);
    ASSERT_EQ(level->listBallActived.size(), 1u);
    seconds_pass(0.2f);
    EXPECT_TRUE(alive(fire)) << "it waits before its blast";
    level->set_ComboCount(0);
    seconds_pass(2);
    EXPECT_FALSE(alive(fire));
    EXPECT_FALSE(alive(resting));
    EXPECT_FALSE(alive(beyond));
    EXPECT_EQ(level->ComboCount(), 1) << "one blast";
    EXPECT_TRUE(level->listBallActived.empty());
}

}  // namespace
}  // namespace gb
