// The match and the pop sequence: who joins a group, what a pop and a miss change, and the sequence's end when
// bubbles or the bubble that started it are gone before their turn.

#include <gtest/gtest.h>

#include "boosters/tutorial_manager.h"
#include "data/variable_system.h"
#include "pop_fixture.h"

namespace gb {
namespace {

struct Pop : PopFixture {
    // Red bubbles in row 0 from column 0; the last is the one that settled.
    ball& red_row(int count) {
        if (creator->squares.empty()) make_cells(3);
        for (int c = 0; c < count - 1; ++c) place(0, c, BallColor::red);
        return place(0, count - 1, BallColor::red);
    }
};

TEST_F(Pop, ThreeOfAColourPopAndChargeTheirMeterAndCombo) {
    ball& shot = red_row(3);
    Ref<ball> first = cell(0, 0).Busy()->get<ball>();
    settle_board();
    shot.checkNearestColor(false);
    EXPECT_EQ(level->countOfPreparedToDestroy, 3);
    EXPECT_FALSE(level->nextShoot);
    seconds_pass(2.5f);
    EXPECT_FALSE(alive(first));
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(cell(0, c).Busy()) << c;
    EXPECT_EQ(level->score, 3 * 10) << "three pops of 10";
    EXPECT_EQ(ScoreManager::turnCount(), 2) << "the shot's turn has ended";
    EXPECT_EQ(level->ComboCount(), 1);
    EXPECT_FLOAT_EQ(level->itemfree[0], 10);  // red charges meter 0
    EXPECT_TRUE(level->nextShoot);            // the drop pass ran
}

TEST_F(Pop, AMatchChargesTheMeterOfItsColourExceptInTheMeterTutorial) {
    struct Case {
        const char* name;
        BallColor colour;
        bool tutorial;
        std::array<float, 4> meters;
    };
    const Case cases[] = {{"green", BallColor::green, false, {0, 10, 0, 0}},
                          {"violet", BallColor::violet, false, {0, 0, 0, 0}},
                          {"tutorial", BallColor::green, true, {0, 0, 0, 0}}};
    auto& guide = state->object().add<TutorialManager>();
    state->tutorialManager = guide;
    make_cells(3);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        level->itemfree = {};
        level->set_ComboCount(0);
        guide.isHaveTutorial = k.tutorial;
        VariableSystem::levelCurrent = k.tutorial ? 20 : 5;
        place(2, 0, k.colour);
        place(2, 1, k.colour);
        ball& shot = place(2, 2, k.colour);
        settle_board();
        shot.checkNearestColor(false);
        EXPECT_EQ(level->itemfree, k.meters);
        EXPECT_EQ(level->ComboCount(), 1);
        seconds_pass(2.5f);
    }
    VariableSystem::levelCurrent = 0;
}

TEST_F(Pop, TwoOfAColourAreAMissThatEndsTheCombo) {
    level->set_ComboCount(4);
    ball& shot = red_row(2);
    settle_board();
    level->nextShoot = false;
    shot.checkNearestColor(false);
    seconds_pass(1);
    EXPECT_EQ(level->ComboCount(), 0);
    EXPECT_TRUE(level->nextShoot);
    EXPECT_EQ(on_board().size(), 2u);
    EXPECT_EQ(level->score, 0);
}

TEST_F(Pop, ComboStopsAtSix) {
    level->set_ComboCount(6);
    ball& shot = red_row(3);
    settle_board();
    shot.checkNearestColor(false);
    EXPECT_EQ(level->ComboCount(), 6);
}

// A lock of the group's colour joins but does not carry the group on; a dark ghost never joins.
TEST_F(Pop, LocksJoinWithoutSpreadingAndDarkGhostsStayOut) {
    make_cells(2);
    place(0, 0, BallColor::red);
    place(0, 1, BallColor::red);
    ball& shot = place(0, 2, BallColor::red);
    ball& lock = place(0, 3, BallColor::red_lock_0);
    place(0, 4, BallColor::red);  // beside the lock only
    ball& ghost = place(1, 0, BallColor::ball_ghost_red_dark);
    ghost.object().set_tag("red");  // even with the group's tag it stays out while dark
    settle_board();
    std::vector<Ref<Object>> group{Ref<Object>(&shot.object())};
    shot.checkNextNearestColor(group);
    EXPECT_EQ(group.size(), 4u);
    EXPECT_TRUE(ball::findInArray(group, &lock.object()));
    EXPECT_FALSE(ball::findInArray(group, &ghost.object()));
}

TEST_F(Pop, ABalloonJoinsItsColour) {
    make_cells(1);
    place(0, 0, BallColor::balloon_red);
    place(0, 1, BallColor::red);
    ball& shot = place(0, 2, BallColor::red);
    settle_board();
    std::vector<Ref<Object>> group{Ref<Object>(&shot.object())};
    shot.checkNextNearestColor(group);
    EXPECT_EQ(group.size(), 3u);
}

// The sequence lives on the level controller: removing the bubble that started it, or a listed bubble before its
// turn, still pops the rest and starts the drop pass, so the next shot is allowed.
TEST_F(Pop, SequenceEndsWhenItsBubblesGoFirst) {
    struct Case {
        const char* name;
        bool removeCaller;
        bool removeListed;
    };
    for (Case k : {Case{"caller", true, false}, Case{"listed", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(k.name);
        for (ball* b : on_board()) Object::destroy(b->object());
        for (const Ref<Box>& square : creator->squares)
            if (square) Object::destroy(square->object());
        creator->squares.clear();
        app.step();
        ball& shot = red_row(6);
        Ref<ball> hanging = &place(1, 5, BallColor::blue);  // held up only by the red row's end
        Ref<ball> listed = cell(0, 2).Busy()->get<ball>();
        settle_board();
        shot.checkNearestColor(false);
        app.step();
        if (k.removeCaller) Object::destroy(shot.object());
        if (k.removeListed) Object::destroy(listed->object());
        seconds_pass(3);
        EXPECT_TRUE(level->nextShoot);
        EXPECT_FALSE(alive(hanging)) << "the drop pass did not run";
        for (int c = 0; c < 6; ++c) EXPECT_FALSE(cell(0, c).Busy()) << c;
    }
}

// A bubble with no cell (a bonus bubble, a shot that popped before its snap) is still popped and counted.
TEST_F(Pop, ABubbleWithoutACellStillPops) {
    make_cells(2);
    place(0, 0, BallColor::red);
    place(0, 1, BallColor::red);
    Ref<ball> loose = &place_at(cell_position(0, 2), BallColor::red);
    settle_board();
    loose->checkNearestColor(false);
    seconds_pass(2.5f);
    EXPECT_FALSE(alive(loose));
    EXPECT_EQ(level->score, 3 * 10);
}

TEST_F(Pop, ABubblePoppedTwiceIsScoredOnce) {
    make_cells(1);
    Ref<ball> b = &place(0, 0, BallColor::red);
    settle_board();
    b->growUp(false, false, 0, 2, true, false);
    b->growUp(false, false, 0, 2, true, false);
    seconds_pass(1.5f);
    EXPECT_EQ(level->score, 10) << "paid once";
}

TEST_F(Pop, PopOrderFollowsDistanceAndKeepsOnlyTheLinkedPart) {
    make_cells(1);
    ball& a = place(0, 0, BallColor::red);
    ball& far = place(0, 4, BallColor::red);  // 2.4 away, linked to nothing
    ball& b = place(0, 1, BallColor::red);
    std::vector<Ref<Object>> given{&a.object(), &far.object(), &b.object()};
    const auto sorted = a.SortList(given);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[1].get(), &b.object());
    a.object().set_tag("dragon");
    EXPECT_EQ(a.SortList(given).size(), 3u);  // no order for other tags
}

}  // namespace
}  // namespace gb
