// A shot in the air: its speed, what stops it, and the snap into the board.

#include <set>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "level/draw_line.h"
#include "level/mainscript.h"

namespace gb {
namespace {

struct Flight : BoardFixture {
    Flight() { make_cells(10); }

    // A shot in the air at the point, moving with the velocity, as a launch leaves it.
    ball& flying(glm::vec2 at, glm::vec2 velocity) {
        ball& shot = load();
        shot.object().set_position(at);
        shot.setTarget = true;
        shot.target = {0, 5, 0};
        shot.get<CircleCollider>()->set_enabled(true);
        shot.rigid2D->set_velocity(velocity);
        return shot;
    }

    // Frames until the shot has settled or popped, or the time is up.
    void settle(ball& shot, float most = 3) {
        const Ref<ball> watched = &shot;
        for (int i = 0; i < most * 60 && watched && (watched->newBall || watched->findMesh); ++i) app.step();
    }
};

TEST_F(Flight, TheSpeedIsHeldBetweenFifteenAndTwentyAndASlowClimbIsLifted) {
    struct Case {
        glm::vec2 velocity, expected;
    };
    const Case cases[] = {
        {{30, 0}, {20, 0}},
        {{3, 4}, {9, 12}},
        {{16, 1}, {16, 1.7f}},
        {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        ball& shot = flying({0, -1}, c.velocity);
        frame(Time::fixed_delta);
        EXPECT_NEAR(shot.rigid2D->velocity().x, c.expected.x, 1e-3f) << c.velocity.x << "," << c.velocity.y;
        EXPECT_NEAR(shot.rigid2D->velocity().y, c.expected.y, 1e-3f) << c.velocity.x << "," << c.velocity.y;
        Object::destroy(shot.object());
        app.step();
    }
}

TEST_F(Flight, AShotFliesThroughOtherBubblesToItsAimLockAndSnapsBesideIt) {
    ball& lock = place(3, 5, BallColor::red);  // odd row: x 0
    ball& passed = place(7, 5, BallColor::green);
    ball& shot = load();
    shot.object().set_name("ballShot");
    tap_at({0, 1});
    ASSERT_EQ(shot.targetBall.get(), &passed) << "the aim meets the nearer bubble first";
    shot.targetBall = lock;  // as if the ray had passed it, to see the flight ignore it
    settle(shot);
    ASSERT_FALSE(shot.newBall);
    EXPECT_EQ(shot.object().parent(), board);
    EXPECT_EQ(shot.object().layer(), kBall);
    EXPECT_FALSE(shot.enabled());
    ASSERT_TRUE(shot.mesh);
    const Box& taken = *shot.mesh->get<Box>();
    EXPECT_EQ(taken.Busy().get(), &shot.object());
    EXPECT_EQ(taken.row, 4) << "the cell under the lock";
    EXPECT_NEAR(shot.object().position().x, taken.object().position().x, 1e-4f);
    EXPECT_FALSE(cell(0, 0).get<BoxCollider>()->enabled()) << "the cells' colliders go off again";
    EXPECT_EQ(level->ballCurrent.get(), &shot);
}

TEST_F(Flight, ALockThatHasPoppedNoLongerHoldsTheShot) {
    ball& lock = place(3, 5, BallColor::red);
    place(7, 5, BallColor::green);
    ball& shot = load();
    tap_at({0, 1});
    shot.targetBall = lock;
    lock.DestroySingle(false);
    settle(shot);
    ASSERT_TRUE(shot.mesh);
    EXPECT_EQ(shot.mesh->get<Box>()->row, 8) << "it stops on the first bubble in its way";
}

TEST_F(Flight, WithoutALockBouncersAndDarkGhostsAreFlownThrough) {
    place(7, 5, BallColor::ball_ghost_pink_dark);
    place(5, 5, BallColor::blue);
    ball& shot = flying({0, -1}, {0, 18});
    settle(shot);
    ASSERT_TRUE(shot.mesh);
    EXPECT_EQ(shot.mesh->get<Box>()->row, 6);
}

TEST_F(Flight, AShotThatMeetsNothingStopsAtTheTopAndTakesARowZeroCell) {
    ball& shot = flying({0.1f, -1}, {0, 18});
    settle(shot);
    ASSERT_TRUE(shot.mesh);
    EXPECT_EQ(shot.mesh->get<Box>()->row, 0);
}

// A shot flies past a bubble it only grazes when its aim is clear to the top, and nowhere else: a shallow shot off
// both walls, which the aim follows only to the first, stops on the first bubble it meets.
TEST_F(Flight, OnlyAnAimClearToTheTopFliesPastTheBubblesItGrazes) {
    struct Case {
        const char* why;
        glm::vec2 aim;
        int rows;         // full rows from the top
        glm::vec2 graze;  // a bubble 0.47 beside the aim, or none at 0
        int row;          // the row taken
        float x;          // near which it is taken
    };
    const Case cases[] = {
        {"straight up, past a graze", {0.1f, 1}, 0, {0.62f, 3}, 0, 0.3f},
        {"26 degrees, off both walls", {3.5f, -1.44f}, 3, {}, 3, 0.65f},
    };
    for (const Case& c : cases) {
        std::vector<Ref<Object>> laid;
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < 12; ++col)
                if (r % 2 == 0 || col < 11) laid.emplace_back(place(r, col, BallColor::red).object());
        if (c.graze != glm::vec2(0)) laid.emplace_back(place_at(c.graze, BallColor::green).object());
        ball& shot = load();
        tap_at(c.aim);
        settle(shot);
        ASSERT_TRUE(shot.mesh) << c.why;
        Box& taken = *shot.mesh->get<Box>();
        EXPECT_EQ(taken.row, c.row) << c.why;
        EXPECT_NEAR(taken.object().position().x, c.x, 0.6f) << c.why;
        taken.Busy({});
        Object::destroy(shot.object());
        for (const Ref<Object>& o : laid) {
            if (ball* b = o->get<ball>(); b && b->mesh) b->mesh->get<Box>()->Busy({});
            Object::destroy(*o);
        }
        app.step();
    }
}

// The three bubbles of a split shot may stop side by side in one frame: each takes a cell of its own.
TEST_F(Flight, ShotsStoppingTogetherTakeACellEach) {
    place(5, 5, BallColor::red);
    ball& first = flying({0, 3.1f}, {0, 0});
    ball& second = flying({0, 3.1f}, {0, 0});
    first.StopBall(true, {});
    second.StopBall(true, {});
    settle(first);
    settle(second);
    ASSERT_TRUE(first.mesh && second.mesh);
    EXPECT_NE(first.mesh.get(), second.mesh.get());
    EXPECT_EQ(first.mesh->get<Box>()->Busy().get(), &first.object());
    EXPECT_EQ(second.mesh->get<Box>()->Busy().get(), &second.object());
}

// A sun shot's own blast pops it while it glides into its cell: the cell stays free and the bubble off the board.
TEST_F(Flight, AShotPoppedDuringItsSnapHoldsNoCell) {
    for (int frames : {0, 2}) {
        SCOPED_TRACE(frames);
        ball& shot = flying({0, 3.1f}, {0, 0});
        const Ref<ball> watched = &shot;
        shot.StopBall(true, {});
        app.step(frames);
        shot.DestroySingle(false);
        settle(shot);
        ASSERT_TRUE(watched);
        EXPECT_NE(shot.object().layer(), kBall);
        for (const Ref<Box>& square : creator->squares) {
            if (square) {
                EXPECT_NE(square.get()->Busy().get(), &shot.object());
            }
        }
        Object::destroy(shot.object());
        app.step();
    }
}

// Around the stop every cell is taken: the search ends at radius 1.6 and takes the nearest free cell of the board.
// Stopped on a bubble, only the cells around that bubble are switched on for the search, so the free cell is found
// although its collider is off.
TEST_F(Flight, WhenNoCellNearbyIsFreeTheNearestFreeCellOfTheBoardIsTaken) {
    for (const Ref<Box>& square : creator->squares) {
        if (!square) continue;
        const Box& b = *square.get();
        if (b.row == 9 && b.col == 0) continue;
        place(b.row, b.col, BallColor::yellow);
    }
    const Ref<Object> contacted = cell(5, 5).Busy();  // the bubble at (0, 2.85), just under the shot
    for (const Ref<Object>& other : {Ref<Object>(), contacted}) {
        SCOPED_TRACE(other ? "stopped on a bubble" : "stopped at the top");
        ball& shot = flying({0, 3}, {0, 0});
        shot.StopBall(true, other);
        settle(shot);
        ASSERT_TRUE(shot.mesh);
        EXPECT_EQ(shot.mesh.get(), &cell(9, 0).object());
        EXPECT_FALSE(shot.Destroyed());
        EXPECT_FALSE(cell(9, 0).get<BoxCollider>()->enabled()) << "the cells' colliders go off again";
        cell(9, 0).Busy({});
        Object::destroy(shot.object());
        app.step();
    }
}

TEST_F(Flight, WhenTheBoardIsFullTheShotPopsInsteadOfSearchingForEver) {
    for (const Ref<Box>& square : creator->squares)
        if (square) place(square.get()->row, square.get()->col, BallColor::yellow);
    ball& shot = flying({0, 3}, {0, 0});
    const Ref<ball> watched = &shot;
    shot.StopBall(true, {});
    for (int i = 0; i < 20 && !watched->Destroyed(); ++i) app.step();
    ASSERT_TRUE(watched);
    EXPECT_FALSE(shot.findMesh);
    EXPECT_TRUE(shot.Destroyed());
    EXPECT_FALSE(shot.mesh);
    seconds_pass(2);
    EXPECT_FALSE(watched) << "the popped shot is removed";
}

// A contacted bubble without a cell (resting on a dark ghost) has no cells around it: all of them are searched.
TEST_F(Flight, AContactedBubbleWithoutACellSwitchesOnEveryCell) {
    ball& loose = place_at({0, 2}, BallColor::red);
    ball& shot = flying({0, 1.5f}, {0, 0});
    shot.StopBall(false, loose.object());
    EXPECT_TRUE(cell(9, 11 - 1).get<BoxCollider>()->enabled());
    EXPECT_TRUE(cell(0, 0).get<BoxCollider>()->enabled());
}

// A shot stopped against a bubble deep in a dark ghost's cell, with no free cell nearer, stays there only until its
// turn is resolved: then it takes the nearest free cell, as a shot that passed the ghost does.
TEST_F(Flight, AShotStoppedInADarkGhostsCellThenTakesTheNearestFreeCell) {
    ball& ghost = place(2, 3, BallColor::ball_ghost_blue_dark);
    ball& holder = place(1, 3, BallColor::red);
    ball& shot = flying(glm::vec2(ghost.object().position()) + glm::vec2(0.05f, 0), {0, 0});
    shot.StopBall(true, holder.object());
    settle(shot);
    seconds_pass(0.5f);
    ASSERT_TRUE(shot.mesh);
    EXPECT_NE(shot.mesh.get(), &cell(2, 3).object()) << "the ghost keeps its cell";
    EXPECT_EQ(shot.mesh->get<Box>()->Busy().get(), &shot.object());
    EXPECT_LT(glm::distance(glm::vec2(shot.object().position()), glm::vec2(shot.mesh->position())), 1e-3f);
}

TEST_F(Flight, APlainShotWaitsBeforeItsReactionsAndAnItemShotDoesNot) {
    struct Case {
        BallColor kind;
        float early;
    };
    for (const Case& c : {Case{BallColor::red, 0.8f}, Case{BallColor::item_fire, 0}}) {
        ball& shot = flying({0, 3}, {0, 0});
        shot.InitBall(c.kind, "test");
        shot.StopBall(false, {});
        seconds_pass(c.early + 0.1f);
        EXPECT_TRUE(level->is_pending(&mainscript::delaymalball)) << shot.object().tag();
        level->cancel(&mainscript::delaymalball);
        if (c.early > 0) {
            ball& again = flying({0, 3}, {0, 0});
            again.InitBall(c.kind, "test");
            again.StopBall(false, {});
            seconds_pass(0.5f);
            EXPECT_FALSE(level->is_pending(&mainscript::delaymalball)) << "a plain shot's match shows first";
        }
    }
}

TEST_F(Flight, ABoardBubbleKnowsItsSixNeighbours) {
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 11; ++c) place(r, c, BallColor::violet);
    level->connectNearBallsGlobal();
    const ball& middle = *cell(2, 5).Busy()->get<ball>();
    std::set<const Object*> expected;
    for (auto [r, c] : {std::pair{1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}})
        expected.insert(cell(r, c).Busy().get());
    std::set<const Object*> found;
    for (const auto& n : middle.nearBalls) found.insert(n.get());
    EXPECT_EQ(found, expected);
}

TEST_F(Flight, TheRippleMovesEachBubbleOnceAtMostFiftyAndPutsThemBack) {
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 11; ++c) place(r, c, BallColor::blue);
    ball& chicken = *cell(2, 2).Busy()->get<ball>();
    chicken.object().set_tag("chicken");
    Object& neighbour = *cell(4, 5).Busy();
    ASSERT_GT(neighbour.child_count(), 0u);
    const glm::vec3 rest = neighbour.local_position();
    const glm::vec2 look = neighbour.child(0).position();
    std::vector<Ref<Object>> table;
    ball& hit = *cell(5, 5).Busy()->get<ball>();
    hit.PlayHitAnim(hit.object().position(), table);
    EXPECT_LE(table.size(), 50u);
    std::set<const Object*> unique;
    for (const auto& o : table) unique.insert(o.get());
    EXPECT_EQ(unique.size(), table.size());
    seconds_pass(0.05f);
    EXPECT_GT(glm::distance(glm::vec2(neighbour.child(0).position()), look), 0.01f) << "a neighbour is pushed away";
    EXPECT_EQ(neighbour.local_position(), rest) << "only its look moves";
    seconds_pass(2);
    EXPECT_LT(glm::distance(glm::vec2(neighbour.child(0).position()), look), 1e-5f);
    EXPECT_FALSE(neighbour.get<ball>()->animStarted);
    if (ball::findInArray(table, &chicken.object())) {
        EXPECT_TRUE(chicken.animStarted) << "a chicken never moves";
    }
}

// The next shot may be aimed while the board still ripples from the last one: the aim line and the aim lock, a
// frame apart, and the flight after them must all meet the board at rest. Here the aim straight up passes 0.05
// beside a bubble that the ripple pushes 0.18 into its way and back.
TEST_F(Flight, AShotAimedWhileTheBoardRipplesGoesWhereItsLineEnded) {
    ball& shot = load();
    const float beside = 0.3f + kShotReach + 0.05f;  // half the board bubble's box, the aim's reach, the gap
    ball& grazed = place_at({beside, 2}, BallColor::green);
    ball& struck = place_at({beside + 0.6f, 2}, BallColor::red);
    const glm::vec2 up{0, 1};
    const AimCast atRest = CastAimLine(kCatapult, up, {}, {});
    struck.PlayHitAnim(struck.object().position(), level->animTable);
    app.step(4);
    ASSERT_GT(grazed.object().child_count(), 0u);
    EXPECT_LT(grazed.object().child(0).position().x, beside - 0.05f) << "the ripple shows";
    const AimCast rippling = CastAimLine(kCatapult, up, {}, {});
    EXPECT_LT(glm::distance(rippling.end, atRest.end), 1e-4f) << "the line ends where it does on the board at rest";
    tap_at({0, 1});
    EXPECT_FALSE(shot.targetBall) << "the aim lock is the line's";
    settle(shot);
    ASSERT_TRUE(shot.mesh);
    EXPECT_EQ(shot.mesh->get<Box>()->row, 0) << "the shot flies on to the top, where the line ended";
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST_F(Flight, ABoardBubbleThatReachesTheBottomTriggerPopsWhilePlaying) {
    ball& low = place(9, 3, BallColor::red);
    ball& kept = place(9, 6, BallColor::red);
    state->gameStatus = GameState::Pause;
    Layers::set_collides(kBall, 12, true);  // the rule holds whatever the matrix lets meet
    Object& bottom = Object::create("bottom");
    bottom.set_tag("bottom");
    bottom.set_layer(12);
    bottom.add<BoxCollider>().set_trigger(true);
    bottom.set_position(glm::vec2(kept.object().position()));
    app.step(2);
    EXPECT_FALSE(kept.Destroyed()) << "only while playing";
    state->gameStatus = GameState::Playing;
    bottom.set_position(glm::vec2(low.object().position()));
    app.step(2);
    EXPECT_TRUE(low.Destroyed());
    EXPECT_EQ(low.object().layer(), 0) << "a popped bubble leaves the board's layer";
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST_F(Flight, AShotThatKeepsBouncingPopsOnItsTwentiethContact) {
    ball& shot = flying({0, -1}, {20, 0});
    for (int i = 0; i < 60 * 10 && !shot.Destroyed(); ++i) app.step();
    EXPECT_TRUE(shot.Destroyed());
    EXPECT_EQ(shot.numbcollision, 20);
}

TEST_F(Flight, AReseatedBubbleTakesTheNearestFreeCellOrStaysOnAFullBoard) {
    for (const Ref<Box>& square : creator->squares)
        if (square && !(square.get()->row == 2 && square.get()->col == 3))
            place(square.get()->row, square.get()->col, BallColor::blue);
    ball& ghost = place_at({-1.2f, 3.6f}, BallColor::ball_ghost_blue_light);
    ghost.CheckChangeBallGhost();
    seconds_pass(0.4f);
    EXPECT_EQ(cell(2, 3).Busy().get(), &ghost.object());
    EXPECT_EQ(ghost.mesh.get(), &cell(2, 3).object());
    EXPECT_NEAR(ghost.object().position().x, cell(2, 3).object().position().x, 1e-4f);

    ball& stuck = place_at({1, 1}, BallColor::ball_ghost_red_light);
    stuck.CheckChangeBallGhost();
    seconds_pass(0.4f);
    EXPECT_FALSE(stuck.mesh) << "no cell is free";
    EXPECT_NEAR(stuck.object().position().x, 1, 1e-4f);
}

// The turn that re-seats a shot after a ghost may also scroll the board: the shot must end on its cell, not where
// the cell stood when the move began, or it hangs apart from the neighbours that hold it.
TEST_F(Flight, AReseatedBubbleEndsOnItsCellWhenTheBoardScrollsMeanwhile) {
    place(0, 3, BallColor::blue);
    ball& shot = place_at({-1.1f, 5.0f}, BallColor::red);
    shot.CheckChangeBallGhost();
    ASSERT_TRUE(shot.mesh);
    const Object& taken = *shot.mesh;
    board->set_position(board->position() + glm::vec3(0, -0.52f, 0));
    seconds_pass(0.4f);
    EXPECT_LT(glm::distance(glm::vec2(shot.object().position()), glm::vec2(taken.position())), 1e-3f);
}

}  // namespace
}  // namespace gb
