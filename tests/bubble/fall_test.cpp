// Detachment and fall: what hangs from the top, what falls and is caught, what pops instead, and the send-off of a
// won level's leftovers.

#include <gtest/gtest.h>

#include "level/smooth_move_target.h"
#include "level/targetanimation.h"
#include "platform/core/templates.h"
#include "platform/physics/rigidbody.h"
#include "pop_fixture.h"

namespace gb {
namespace {

// Bubbles are made to leave the board either by popping the row 0 trio that holds them or by
// calling a fall method directly, and time is then stepped to see where they end up. Falling
// bubbles move from layer 9 to layer 13, which meets the borders and the catch area but no longer
// the board, so the layer tells a held bubble from a released one. The hanging tests skip the pop
// and ask checkNearestBall directly, which needs the level's shared search state reset before each
// call.
struct Fall : PopFixture {
    Fall() { make_cells(4); }

    // Pops the red bubbles of row 0 columns 0 to 2 as a shot would.
    void pop_red_three() {
        // Row 1, column 0 touches only columns 0 and 1 of the row above, so popping these three
        // cuts off whatever hangs in column 0.
        place(0, 0, BallColor::red);
        place(0, 1, BallColor::red);
        ball& shot = place(0, 2, BallColor::red);
        settle_board();
        shot.checkNearestColor(false);
    }
};

TEST_F(Fall, HangingIsHalfAUnitUnderTheTopOrAChainToIt) {
    struct Case {
        float below;
        bool hangs;
    };
    // The top border's lower face is at 5.75, so the centres are at 5.25, which still hangs, and
    // 5.24, which does not.
    for (Case k : {Case{0.5f, true}, Case{0.51f, false}}) {
        ball& b = place_at({2, 5.75f - k.below}, BallColor::blue);
        settle_board();
        // The search keeps its visited bubbles and colour flags on the level, so what the first
        // case left there would leak into the second.
        level->controlArray.clear();
        level->existColorball = level->existCloudball = false;
        std::vector<Ref<Object>> group;
        EXPECT_EQ(b.checkNearestBall(group), k.hangs) << k.below;
        EXPECT_EQ(group.empty(), k.hangs);
        Object::destroy(b.object());
        app.step();
    }
}

TEST_F(Fall, NeighboursTooFarApartDoNotHoldEachOther) {
    struct Case {
        float apart;
        bool hangs;
    };
    // The upper bubble is 0.25 under the border and hangs by itself. The lower one is 1.1 or 1.2
    // under it, beyond the 0.5 limit, so only the link between the two can hold it.
    for (Case k : {Case{0.85f, true}, Case{0.95f, false}}) {
        ball& top = place_at({0, 5.5f}, BallColor::blue);
        ball& low = place_at({0, 5.5f - k.apart}, BallColor::blue);  // too low to hang on its own
        settle_board();
        // The neighbour is listed by hand, so the distance decides the result and not whether
        // settling the board had found it.
        low.nearBalls = {Ref<Object>(&top.object())};
        std::vector<Ref<Object>> group;
        level->controlArray.clear();
        level->existColorball = level->existCloudball = false;
        EXPECT_EQ(low.checkNearestBall(group), k.hangs) << k.apart;
        Object::destroy(top.object());
        Object::destroy(low.object());
        app.step();
    }
}

TEST_F(Fall, ADetachedGroupFallsIsCaughtScoresAndCharges) {
    Ref<ball> a = &place(1, 0, BallColor::blue);
    Ref<ball> b = &place(2, 0, BallColor::violet);
    // Two empty columns separate this bubble from the red trio, and row 0 is 0.3 under the border,
    // so it hangs without them.
    Ref<ball> stays = &place(0, 5, BallColor::green);
    pop_red_three();
    seconds_pass(1.5f);
    ASSERT_TRUE(alive(a));
    EXPECT_EQ(a->object().layer(), 13);
    EXPECT_FALSE(cell(1, 0).Busy());
    seconds_pass(4);
    EXPECT_FLOAT_EQ(level->itemfree[2], 2);  // 0.2 of the blue item value 10
    EXPECT_FLOAT_EQ(level->itemfree[3], 0);  // violet charges nothing
    EXPECT_FALSE(alive(a));
    EXPECT_FALSE(alive(b));
    ASSERT_TRUE(alive(stays));
    EXPECT_EQ(stays->object().layer(), 9);
}

TEST_F(Fall, CloudsAndBalloonsPopAloneButHangWithAColour) {
    struct Case {
        const char* name;
        std::vector<BallColor> below;  // rows 1 and 2 of column 0
        bool popsAlone;
    };
    // The same cloud is tried with and without a coloured bubble in its detached group. With only
    // a balloon below it both pop, while a blue one keeps the cloud alive on the board layer.
    for (const Case& k : {Case{"clouds", {BallColor::cloud, BallColor::balloon_blue}, true},
                          Case{"mixed", {BallColor::cloud, BallColor::blue}, false}}) {
        SCOPED_TRACE(k.name);
        for (ball* b : on_board()) Object::destroy(b->object());
        app.step();
        Ref<ball> upper = &place(1, 0, k.below[0]);
        Ref<ball> lower = &place(2, 0, k.below[1]);
        pop_red_three();
        seconds_pass(3);
        if (k.popsAlone) {
            EXPECT_FALSE(alive(upper));
            EXPECT_FALSE(alive(lower));
        } else {
            ASSERT_TRUE(alive(upper));
            EXPECT_EQ(upper->object().layer(), 9);
        }
    }
}

TEST_F(Fall, ABalloonIsOnlyLetGo) {
    ball& balloon = place(0, 0, BallColor::balloon_red);
    settle_board();
    // The checks follow without a step between, so they show what the call itself does: the layer
    // changes and the cell is freed at once, yet no body is added.
    balloon.StartFall(false, 0);
    EXPECT_EQ(balloon.object().layer(), 13);
    EXPECT_EQ(balloon.object().tag(), "Ball");
    EXPECT_FALSE(balloon.get<Rigidbody>());
    EXPECT_FALSE(cell(0, 0).Busy());
}

TEST_F(Fall, AWonBoardEmptiesItselfIntoTheCatchArea) {
    for (int c = 0; c < 6; ++c) place(0, c, BallColor::yellow);
    place_at({1, 3}, BallColor::red);  // a bubble without a cell falls as well
    settle_board();
    for (ball* b : on_board()) b->StartFall(false, 1.0f);
    seconds_pass(5);
    EXPECT_TRUE(on_board().empty());
    // Six bubbles in cells and one without make 140. A missed payment would give 120, a doubled
    // one 160.
    EXPECT_EQ(level->score, 7 * 20) << "each of the seven is paid its drop once";
}

TEST_F(Fall, ALeftoverShooterBubbleUsesAMoveAndGivesItsBonus) {
    ball& left = load(BallColor::green);
    // The plain reference must not be used once the bubble may be destroyed, so the last check
    // goes through this one.
    Ref<ball> kept = &left;
    const int moves = LevelData::limitAmount;
    left.pushballUP();
    EXPECT_EQ(LevelData::limitAmount, moves - 1);
    left.pushballUP();  // once only
    EXPECT_EQ(LevelData::limitAmount, moves - 1);
    seconds_pass(0.3f);
    EXPECT_TRUE(left.falling);
    EXPECT_FLOAT_EQ(left.rigid2D->gravity_scale(), 2);
    seconds_pass(1.5f);
    EXPECT_FALSE(alive(kept));
}

// Every way a target leaves the board hands on its cat's variant, so the freed figure wears the right skin.
TEST_F(Fall, AFreedTargetKeepsItsCatVariantOnEveryPath) {
    Templates::add("Test/FreedCat", [](Object& root) { root.add<SmoothMove_target>(); });
    level->Baby_template = "Test/FreedCat";
    const std::vector<std::pair<const char*, std::function<void(ball&)>>> paths = {
        {"fall-out", [](ball& b) { b.StartFallOut(false); }},
        {"win send-off", [](ball& b) { b.StartFall_win(); }},
        {"drop", [](ball& b) { b.StartFall(false, 1); }},
    };
    int col = 0;
    // Each path takes the next column, and figures freed by earlier paths are still in the scene
    // when counted. The expected list therefore grows with col: one 2 after the first path, three
    // after the last.
    for (const auto& [name, leave] : paths) {
        ball& cat = place(0, col++, BallColor::red_target);
        settle_board();
        cat.object().child(0).get<targetanimation>()->idType = 2;
        leave(cat);
        app.step();
        std::vector<int> variants;
        for (Object* root : Scenes::active().roots())
            for (SmoothMove_target* f : root->get_all_in_children<SmoothMove_target>(true)) variants.push_back(f->ID);
        EXPECT_EQ(variants, std::vector<int>(static_cast<size_t>(col), 2)) << name;
    }
}

}  // namespace
}  // namespace gb
