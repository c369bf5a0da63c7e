// Releasing the loaded bubble: which releases start a shot, what the aim ray locks on to, and the launch.

#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "boosters/tutorial_manager.h"
#include "bubble/check_ball_ghost.h"
#include "data/variable_system.h"
#include "level/draw_line.h"

namespace gb {
namespace {

struct Aiming : BoardFixture {};

TEST_F(Aiming, AReleaseLocksOnTheBubbleAheadAndLaunchesAQuarterSecondLater) {
    ball& lock = place_at({0, 2}, BallColor::red);
    place_at({0, 3}, BallColor::green);
    ball& shot = load();
    tap_at({0, 1});
    EXPECT_EQ(shot.targetBall.get(), &lock);
    EXPECT_TRUE(shot.setTarget);
    EXPECT_NEAR(shot.worldPos.y, 1, 0.02f);
    EXPECT_NEAR(shot.dropTarget.y, kCatapult.y, 1e-4f);
    EXPECT_FALSE(level->ballInHand) << "the launch routine takes the bubble from the hand";
    EXPECT_EQ(LevelData::limitAmount, 20) << "no move is spent before the launch";
    seconds_pass(0.25f);
    EXPECT_EQ(LevelData::limitAmount, 19);
    EXPECT_TRUE(state->isShooted);
    EXPECT_GT(shot.rigid2D->velocity().y, 10) << "the impulse is toward the release point";
    EXPECT_NEAR(shot.rigid2D->velocity().x, 0, 0.01f);
}

TEST_F(Aiming, ReleasesThatMayNotShootLeaveTheBubbleLoaded) {
    struct Case {
        const char* why;
        glm::vec2 at;
        void (*arrange)(BoardFixture&);
    };
    const Case cases[] = {
        {"below the tracking zone", {0, -2.5f}, [](BoardFixture&) {}},
        {"in the top bar", {0, 5.8f}, [](BoardFixture&) {}},
        {"while not playing", {0, 1}, [](BoardFixture& f) { f.state->gameStatus = GameState::Pause; }},
        {"before the last shot is resolved", {0, 1}, [](BoardFixture& f) { f.level->nextShoot = false; }},
        {"while the board scrolls", {0, 1}, [](BoardFixture& f) { f.level->mapmoving = true; }},
        {"while the slot moves", {0, 1}, [](BoardFixture& f) { f.catapult->isMoveBoxCapapult = true; }},
    };
    for (const Case& c : cases) {
        ball& shot = load();
        c.arrange(*this);
        tap_at(c.at);
        seconds_pass(0.3f);
        EXPECT_FALSE(shot.setTarget) << c.why;
        EXPECT_EQ(LevelData::limitAmount, 20) << c.why;
        Object::destroy(shot.object());
        state->gameStatus = GameState::Playing;
        level->mapmoving = false;
        catapult->isMoveBoxCapapult = false;
        app.step();
    }
}

// The direct ray misses everything, meets the right wall at y 1.17 and the mirrored ray finds row 0 near x 0.3.
TEST_F(Aiming, ARayThatMeetsOnlyAWallLocksOnThroughItsMirror) {
    ball& mirrored = place_at({0.3f, 5.1f}, BallColor::yellow);
    ball& shot = load();
    tap_at({2, -0.75f});
    EXPECT_EQ(shot.targetBall.get(), &mirrored);
}

// A bubble that the aim only grazes must be met by the aim line and by the aim lock alike, or the line ends on it
// while the shot flies past to a lock beyond (or the other way round). Aims a float's last bit apart, across the
// graze of a box corner, straight and after the side wall.
TEST_F(Aiming, TheAimLineAndTheAimLockAgreeOnEveryGraze) {
    struct Case {
        glm::vec2 bubble, aim;  // an aim whose sweep grazes the bubble's box
    };
    const Case cases[] = {
        {{1.80000019f, 1.43999994f}, {2.26817036f, 1.32562208f}},  // straight up and right
        {{-1.5f, 3.52f}, {-0.596357f, -1.131611f}},                // straight up and left
        {{1.3554730f, 1.2915364f}, {3.5995f, -0.75f}},             // off the right wall
    };
    ball& shot = load();
    const glm::vec2 from = shot.object().position();
    for (const Case& c : cases) {
        shot.object().set_position(from);  // the last case's searches launched it
        shot.rigid2D->set_velocity({0, 0});
        ball& grazed = place_at(c.bubble, BallColor::blue);
        int met = 0, missed = 0;
        glm::vec2 aim = c.aim;
        for (int step = 0; step < 4000; ++step) {
            aim.x = std::nextafter(aim.x, 10.0f);
            const AimCast line = CastAimLine(from, aim - from, {}, {});
            shot.targetBall.reset();
            shot.shootAuto(glm::vec3(aim - from, 0), glm::vec3(aim, 0));
            const bool lineMet = glm::distance(line.end, glm::vec2(grazed.object().position())) < 0.6f;
            const bool lockMet = shot.targetBall.get() == &grazed;
            ASSERT_EQ(lineMet, lockMet) << "aim " << aim.x << ", " << aim.y << " past " << c.bubble.x << ", "
                                        << c.bubble.y << " after " << step << " steps";
            ++(lockMet ? met : missed);
        }
        EXPECT_GT(met, 0) << "the aims cross the graze " << c.bubble.x << " met " << met << " missed " << missed;
        EXPECT_GT(missed, 0) << "the aims cross the graze";
        Object::destroy(grazed.object());
        app.step();
    }
}

// The ray meets a bouncer's left face and reflects up to the left.
TEST_F(Aiming, ABouncerReflectsTheAimOnceAndASecondBouncerEndsIt) {
    auto bouncer = [&](glm::vec2 at) -> ball& {
        ball& b = place_at(at, BallColor::reaction_0);
        b.get<BoxCollider>()->set_size({0.7f, 0.45f});
        return b;
    };
    bouncer({3.0f, -1.8f});
    Object& behind = place_at({-1, 0}, BallColor::pink).object();
    ball& shot = load();
    tap_at({2.4f, -1.95f});
    EXPECT_EQ(shot.targetBall.get(), behind.get<ball>());

    Object::destroy(shot.object());
    Object::destroy(behind);
    app.step();
    bouncer({-1, 0});
    ball& again = load();
    tap_at({2.4f, -1.95f});
    EXPECT_FALSE(again.targetBall) << "a reflected ray that meets a bouncer leaves no aim lock";
    EXPECT_TRUE(again.setTarget) << "the shot still goes";
}

TEST_F(Aiming, DarkGhostsArePassedAndLightOnesStopTheAim) {
    ball& dark = place_at({0, 1}, BallColor::ball_ghost_blue_dark);
    ball& darker = place_at({0, 1.52f}, BallColor::ball_ghost_red_dark);
    ball& behind = place_at({0, 2.04f}, BallColor::blue);
    ball& shot = load();
    tap_at({0, 0});
    EXPECT_FALSE(shot.targetBall) << "the lock comes from the ghost pass";
    app.step(3);
    EXPECT_EQ(shot.targetBall.get(), &behind);
    EXPECT_TRUE(shot.isNextBallGhost);
    EXPECT_TRUE(shot.get<BoxCollider>()->enabled());
    EXPECT_FALSE(shot.get<CircleCollider>()->enabled());

    darker.InitBall(BallColor::ball_ghost_red_light, "test");
    ball& next = load();
    Object::destroy(shot.object());
    tap_at({0, 0});
    app.step(3);
    EXPECT_EQ(next.targetBall.get(), &darker);
    (void)dark;
}

TEST_F(Aiming, AGhostPassThatReachesTheTopEnds) {
    place_at({0, 4}, BallColor::ball_ghost_green_dark);
    ball& shot = load();
    tap_at({0, 0});
    app.step(3);
    EXPECT_FALSE(shot.targetBall);
    EXPECT_TRUE(shot.isHitTop);
}

TEST_F(Aiming, ALaunchWhoseBubbleLostItsBodyIsTakenBack) {
    place_at({0, 2}, BallColor::red);
    ball& shot = load();
    tap_at({0, 1});
    shot.object().remove(*shot.rigid2D);
    seconds_pass(0.3f);
    EXPECT_EQ(LevelData::limitAmount, 20);
    EXPECT_TRUE(level->ballInHand);
    EXPECT_TRUE(Grid::waitForAnim);
}

// The level-20 tutorial charges the meters on every release that passes the gates, also one the zone refuses.
TEST_F(Aiming, OnTheItemTutorialEveryReleaseChargesAllFourMeters) {
    auto& tutorial = state->object().add<TutorialManager>();
    tutorial.isHaveTutorial = true;
    state->tutorialManager = tutorial;
    VariableSystem::levelCurrent = 20;
    LevelData::Value_Item = {0.1f, 0.2f, 0.3f, 0.4f};
    ball& shot = load();
    tap_at({0, -2.5f});
    EXPECT_FALSE(shot.setTarget);
    tutorial.isBlockShoot = false;  // the step the release started blocks until its turn frees shooting again
    tap_at({0, 1});
    EXPECT_TRUE(shot.setTarget);
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(level->itemfree[i], 2 * LevelData::Value_Item[i]) << i;
    EXPECT_EQ(tutorial.timeToShow, 1);
    tutorial.isBlockShoot = true;
    ball& blocked = load();
    Object::destroy(shot.object());
    tap_at({0, 1});
    EXPECT_FALSE(blocked.setTarget) << "a tutorial that blocks shooting stops the release";
    EXPECT_FLOAT_EQ(level->itemfree[0], 0.2f);
    VariableSystem::levelCurrent = 0;
    LevelData::Value_Item = {};
}

}  // namespace
}  // namespace gb
