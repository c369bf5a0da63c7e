#include <set>

#include "bubble/ball.h"
#include "level/draw_line.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/how_to_draw_line.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "level_fixture.h"
#include "platform/app/headless_app.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/color.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gb {
namespace {

struct ShotCycle : testing::LevelFixture {
    // Fills the queue and waits until the loaded bubble is in hand.
    void settle() { run(2.5f); }
    // A level of ten moves, playing, with its first bubble in hand.
    void ready_to_aim() {
        load_level(10);
        start_playing();
        settle();
        ASSERT_TRUE(main->ballInHand);
    }
    // The dots of the main aim line that are drawn.
    static int dots_shown(const DrawLine& line) {
        int n = 0;
        for (auto& dot : line.pointers) n += dot->get<LinePoint>()->linePointRender->enabled() ? 1 : 0;
        return n;
    }
    int held() {
        int n = 0;
        for (Ref<Object>* box : {&main->boxCatapult, &main->boxSecond, &main->boxFirst})
            if (slot(*box).busy) ++n;
        return n;
    }
    // What the launch does: the bubble leaves the catapult, and one move is spent.
    void shoot() {
        Ref<Object> shot = slot(main->boxCatapult).busy;
        ASSERT_TRUE(shot);
        shot->get<ball>()->setTarget = true;
        main->ChangeLimitCount(-1);
        main->ballInHand = false;
        frame();
        Object::destroy(*shot);
        settle();
    }
};

// The partner levels show their partner as the target icon; every other level the plain target.
TEST_F(ShotCycle, TheTargetIconIsThePartnerOfThePartnerLevels) {
    for (auto [level, icon] :
         {std::pair{30, 0}, std::pair{4, 1}, std::pair{7, 2}, std::pair{14, 3}, std::pair{17, 4}}) {
        load_level(20, 3, level);
        ASSERT_GT(main->lstSprTargets.size(), 4u);
        ASSERT_TRUE(main->imgTarget);
        EXPECT_EQ(main->imgTarget->picture(), main->lstSprTargets[icon]) << level;
    }
}

TEST_F(ShotCycle, TheQueueHoldsAsManyBubblesAsMovesAtMostThree) {
    load_level(4);
    start_playing();
    settle();
    EXPECT_EQ(held(), 3);
    EXPECT_TRUE(main->ballInHand);
    shoot();  // 3 left
    EXPECT_EQ(held(), 3);
    shoot();  // 2 left: nothing new enters
    EXPECT_EQ(held(), 2);
    shoot();  // 1 left: only the catapult
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(slot(main->boxCatapult).busy);
    EXPECT_TRUE(main->ballInHand);
}

TEST_F(ShotCycle, ASwapAnimationFreezesTheQueue) {
    load_level(5);
    Grid::waitForAnim = true;
    start_playing();
    settle();
    EXPECT_EQ(held(), 0);
    Grid::waitForAnim = false;
    settle();
    EXPECT_EQ(held(), 3);
}

TEST_F(ShotCycle, TheMovesCounterShowsTheBubblesAfterTheLoadedOne) {
    load_level(20);
    start_playing();
    struct Case {
        int change;
        const char* text;
        bool red;
    };
    for (Case c : {Case{-10, "9", true}, Case{-5, "4", true}, Case{+10, "14", false}, Case{-100, "", true}}) {
        main->ChangeLimitCount(c.change);
        EXPECT_EQ(main->txtMoves->text(), c.text);
        EXPECT_EQ(main->txtMoves->color() == (Color{1, 0, 0, 1}), c.red) << c.text;
    }
    EXPECT_EQ(LevelData::limitAmount, 0);
}

TEST_F(ShotCycle, TheLastMoveLosesTwoSecondsLaterUnlessTheTargetsAreReached) {
    load_level(1, 3);
    start_playing();
    LevelData::limitAmount = 0;
    run(1.9f);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_TRUE(main->PreGameOver);
    run(0.2f);
    EXPECT_EQ(state(), GameState::GameOver);
}

TEST_F(ShotCycle, TargetsReachedWithTheLastMoveWinOverThePendingLoss) {
    load_level(1, 3);
    start_playing();
    LevelData::limitAmount = 0;
    run(1.0f);
    main->set_TargetCounter2(3);
    run(1.5f);
    EXPECT_EQ(state(), GameState::Win);
    EXPECT_FALSE(main->is_pending(&mainscript::delayOver));
}

TEST_F(ShotCycle, NoLossIsDeclaredWhileAnItemActs) {
    load_level(1, 3);
    start_playing();
    LevelData::limitAmount = 0;
    frame();
    play->set_GameStatus(GameState::WaitForItem);
    run(2.5f);
    EXPECT_EQ(state(), GameState::WaitForItem);
    play->set_GameStatus(GameState::Playing);
    run(2.1f);
    EXPECT_EQ(state(), GameState::GameOver);
}

// A swap made while the winning shot resolved left the queue frozen, so that no bonus bubble ever came.
TEST_F(ShotCycle, EnteringWinUnfreezesTheQueueForTheBonusBubbles) {
    load_level(6, 1);
    start_playing();
    settle();
    Grid::waitForAnim = true;
    main->set_TargetCounter2(1);
    frame();
    EXPECT_EQ(state(), GameState::Win);
    EXPECT_FALSE(Grid::waitForAnim);
}

// The offer's one or two moves after a loss put their bubbles beside the empty queue: the last slot takes each, and
// they move up to the cannon as any other.
TEST_F(ShotCycle, OneOrTwoMovesGrantedAfterALossReachTheCannon) {
    for (int add : {1, 2}) {
        SCOPED_TRACE(add);
        load_level(1, 3);
        start_playing();
        settle();
        play->isShooted = true;  // as the launch sets it
        shoot();
        ASSERT_EQ(held(), 0);
        ASSERT_EQ(state(), GameState::GameOver);
        if (add == 1)
            main->add1ball();
        else
            main->Addball(add, true);
        play->set_GameStatus(GameState::WaitAfterClose);
        settle();
        EXPECT_EQ(held(), add);
        EXPECT_TRUE(slot(main->boxCatapult).busy);
        EXPECT_TRUE(main->ballInHand);
        EXPECT_EQ(state(), GameState::Playing);
    }
}

TEST_F(ShotCycle, GrantedMovesReArmTheLevel) {
    load_level(1, 3);
    start_playing();
    main->gotodie = false;
    main->PreGameOver = true;
    play->outofmove = true;
    main->Addball(3, true);
    frame();
    EXPECT_TRUE(main->gotodie);
    EXPECT_FALSE(main->PreGameOver);
    EXPECT_FALSE(play->outofmove);
    EXPECT_EQ(LevelData::limitAmount, 4);
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

// A finger on the field shows the main line once a bubble is loaded; lifting it hides the line again.
TEST_F(ShotCycle, TheAimLineFollowsAHeldFingerAndGoesWithIt) {
    HeadlessApp screen;  // the input backend
    ready_to_aim();
    auto* lines = HowToDrawLine::Instance.get();
    ASSERT_TRUE(lines && lines->drawLine);
    auto shown = [&] { return dots_shown(*lines->drawLine); };
    Camera* camera = Camera::main();
    Input::feed_press(0, camera->world_to_screen({1, 0}));
    frame();
    Input::feed_move(0, camera->world_to_screen({1.2f, 0.5f}));
    frame();
    EXPECT_GT(shown(), 3);
    EXPECT_FALSE(lines->twoDrawLines[0]->object().active_self());  // no split shot loaded
    Input::feed_release(0, camera->world_to_screen({1.2f, 0.5f}));
    frame();
    frame();
    EXPECT_EQ(shown(), 0);
    // Below the cannon the line hides even while held.
    Input::feed_press(0, camera->world_to_screen({1, -2.5f}));
    frame();
    EXPECT_EQ(shown(), 0);
    Input::feed_release(0, camera->world_to_screen({1, -2.5f}));
    frame();
}

// A second finger freezes the line until one finger is left; a finger under the cannon hides it while held; the
// release ends the aim and hands the pointer back to the interface.
TEST_F(ShotCycle, TheAimLineFreezesUnderTwoFingersAndTheReleaseEndsTheAim) {
    HeadlessApp screen;  // the input backend
    ready_to_aim();
    DrawLine& line = *HowToDrawLine::Instance->drawLine;
    auto shown = [&] { return dots_shown(line) > 0; };
    enum class Finger { Press, Move, Release };
    const struct {
        const char* what;
        Finger action;
        int finger;
        glm::vec2 at;
        bool draw, hitUI, dots, moved;
    } steps[] = {
        {"one finger aims", Finger::Press, 0, {1, 0}, true, true, true, true},
        {"the line follows it", Finger::Move, 0, {1.2f, 0.5f}, true, true, true, true},
        {"a second finger", Finger::Press, 1, {-2, 1}, true, true, true, false},
        {"the first moves under two", Finger::Move, 0, {-1.5f, 1}, true, true, true, false},
        {"the second lifts: it catches up", Finger::Release, 1, {-2, 1}, true, true, true, true},
        {"one finger again", Finger::Move, 0, {0.5f, 1.5f}, true, true, true, true},
        {"under the cannon", Finger::Move, 0, {1, -2.5f}, true, true, false, false},
        {"the release", Finger::Release, 0, {1, -2.5f}, false, false, false, false},
    };
    Camera* camera = Camera::main();
    for (const auto& s : steps) {
        const glm::vec2 end_before = DrawLine::waypoints[2];
        const glm::vec2 at = camera->world_to_screen(s.at);
        if (s.action == Finger::Press) Input::feed_press(s.finger, at);
        if (s.action == Finger::Move) Input::feed_move(s.finger, at);
        if (s.action == Finger::Release) Input::feed_release(s.finger, at);
        frame();
        frame();
        EXPECT_EQ(line.draw, s.draw) << s.what;
        EXPECT_EQ(main->isHittedUI, s.hitUI) << s.what;
        EXPECT_EQ(shown(), s.dots) << s.what;
        EXPECT_EQ(DrawLine::waypoints[2] != end_before, s.moved) << s.what;
    }
    EXPECT_TRUE(main->ballInHand);  // released under the cannon: nothing was shot
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

// Moves taken away empty the slots from the back; moves given fill them from the front, each slot only while the
// moves cover it.
TEST_F(ShotCycle, ChangedMovesEmptyAndRefillTheSlotsThatTheyCover) {
    load_level(5);
    start_playing();
    settle();
    ASSERT_EQ(held(), 3);
    LevelData::limitAmount = 1;
    for (Ref<Object>* box : {&main->boxCatapult, &main->boxSecond, &main->boxFirst}) slot(*box).SubLimitBall();
    frame();
    EXPECT_TRUE(slot(main->boxCatapult).busy);
    EXPECT_FALSE(slot(main->boxSecond).busy);
    EXPECT_FALSE(slot(main->boxFirst).busy);

    Grid::waitForAnim = true;  // keep the queue from moving while the grant is looked at
    LevelData::limitAmount = 3;
    for (Ref<Object>* box : {&main->boxCatapult, &main->boxSecond, &main->boxFirst}) slot(*box).PlusLimitBall();
    EXPECT_FALSE(slot(main->boxSecond).busy);  // frozen: no slot fills during a swap
    Grid::waitForAnim = false;
    for (Ref<Object>* box : {&main->boxSecond, &main->boxFirst}) slot(*box).PlusLimitBall();
    EXPECT_TRUE(slot(main->boxSecond).busy);
    EXPECT_TRUE(slot(main->boxFirst).busy);
}

// A bubble that has started into the slot ahead is held by both slots until it is far from its own. It is one
// bubble: moves taken then leave a bubble for each move left, the one on its way among them.
TEST_F(ShotCycle, MovesTakenKeepTheBubbleOnItsWayToTheSlotAhead) {
    struct Case {
        Ref<Object> mainscript::*ahead;
        Ref<Object> mainscript::*behind;
        float moves;  // left after the change
    };
    for (Case c : {Case{&mainscript::boxCatapult, &mainscript::boxSecond, 1},
                   Case{&mainscript::boxCatapult, &mainscript::boxSecond, 2},
                   Case{&mainscript::boxSecond, &mainscript::boxFirst, 2}}) {
        SCOPED_TRACE(c.moves);
        load_level(5);
        start_playing();
        settle();
        ASSERT_EQ(held(), 3);
        Grid& ahead = slot(main->*c.ahead);
        Object::destroy(*ahead.busy);
        ahead.busy = slot(main->*c.behind).busy;  // taken, and still beside the slot behind
        const Ref<Object> coming = ahead.busy;
        LevelData::limitAmount = c.moves;
        for (Ref<Object>* box : {&main->boxCatapult, &main->boxSecond, &main->boxFirst}) slot(*box).SubLimitBall();
        frame();
        EXPECT_TRUE(coming);
        EXPECT_EQ(ahead.busy, coming);
        std::set<Object*> left;
        for (Ref<Object>* box : {&main->boxCatapult, &main->boxSecond, &main->boxFirst})
            if (slot(*box).busy) left.insert(slot(*box).busy.get());
        EXPECT_EQ(left.size(), static_cast<size_t>(c.moves)) << "a bubble for each move left";
    }
}

}  // namespace
}  // namespace gb
