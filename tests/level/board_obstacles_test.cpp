// The board's obstacles between shots: their level gates, the colour change and the deepest row, masks, dice,
// dark clouds, the cannons in view, the ghosts' flip, the balloon burst and the target cats.

#include <functional>

#include <gtest/gtest.h>

#include "../bubble/pop_fixture.h"
#include "bubble/check_ball_ghost.h"
#include "data/variable_system.h"
#include "level/ball_dice.h"
#include "level/balloon_die.h"
#include "level/darkcloud.h"
#include "level/square_script.h"
#include "level/targetanimation.h"
#include "level/views/obstacle_visuals.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"
#include "platform/render/circle_cover.h"

namespace gb {
namespace {

// Places obstacle bubbles on a small board, calls one of the level's steps or the obstacle's own
// method directly, and checks the kind, tag, skin or animation that comes out. Apart from the
// balloon burst and the black square, the tests place bubbles, call settle_board and only then
// act; changes that take time are checked after seconds_pass. The current level, the colours in
// play and the colour percentages are static, so the fixture sets or saves them before a test and
// restores or empties them after it.
struct BoardObstacles : PopFixture {
    int savedLevel = VariableSystem::levelCurrent;
    BoardObstacles() {
        make_cells(4);
        level->Balls = board;
        creator->Bubbles = board;
        // Red is the only colour on offer, so the colour-change case can expect exactly red_rand.
        mainscript::colorsDict = {{0, BallColor::red}};
        LevelData::percent_colors.clear();
    }
    ~BoardObstacles() override {
        VariableSystem::levelCurrent = savedLevel;
        mainscript::colorsDict.clear();
        LevelData::percent_colors.clear();
    }
    // Gives an empty name when the first child has no valid skeleton, so a missing look fails the
    // comparison. The bubble must have a first child.
    static std::string_view animation(ball& b) {
        auto* s = b.object().child(0).get<SkeletonAnimation>();
        return s && s->valid() ? s->skeleton().current_animation(0) : "";
    }
};

// Each step does nothing below its first level and acts from it on.
TEST_F(BoardObstacles, EachStepActsFromItsFirstLevel) {
    struct Case {
        const char* name;
        int first;
        BallColor kind;
        void (*step)(mainscript&);
        std::function<bool(ball&)> acted;
    };
    // What counts as having acted differs by row: the colour change, mal and mask steps change the
    // bubble's kind, the cloud step flips stateOn on the child, and the cannon step sets
    // boxtarget.
    const Case cases[] = {
        {"colour change", 51, BallColor::blue_rand, [](mainscript& m) { m.randColorball(); },
         [](ball& b) { return b.mainColor == BallColor::red_rand; }},
        {"dark clouds", 261, BallColor::dark_cloud_on, [](mainscript& m) { m.darkcloudchange(); },
         [](ball& b) { return !b.object().child(0).get<darkcloud>()->stateOn; }},
        {"mal", 421, BallColor::ball_mal_on, [](mainscript& m) { m.delaymalball(); },
         [](ball& b) { return b.mainColor == BallColor::ball_mal_off && b.object().tag() == "ball_mal_off"; }},
        {"masks", 461, BallColor::blue_mask_off, [](mainscript& m) { m.delaymaskball(); },
         [](ball& b) { return b.mainColor == BallColor::blue_mask_on && b.object().tag() == "blue"; }},
        {"cannons", 361, BallColor::canon_on, [](mainscript& m) { m.canonball(); },
         [](ball& b) { return static_cast<bool>(b.boxtarget); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Two rounds per row, one on each side of the gate: for the colour change, level 50 must
        // leave blue_rand as it is and level 51 must turn it red_rand.
        for (int levelNumber : {k.first - 1, k.first}) {
            // The last round's bubble is destroyed and a frame runs before cell (1, 4) is filled
            // again, so the step meets one bubble in a known state.
            for (ball* b : on_board()) Object::destroy(b->object());
            app.step();
            ball& b = place(1, 4, k.kind);
            settle_board();
            VariableSystem::levelCurrent = levelNumber;
            k.step(*level);
            EXPECT_EQ(k.acted(b), levelNumber == k.first) << levelNumber;
        }
    }
}

// Only the cannons the player can see fire: one scrolled above the screen holds its fire.
TEST_F(BoardObstacles, ACannonAboveTheScreenDoesNotFire) {
    // The first level at which cannons act, so the level gate is open and only the view can hold
    // the fire.
    VariableSystem::levelCurrent = 361;
    ball& cannon = place(1, 4, BallColor::canon_on);
    settle_board();
    Object& eye = Camera::main()->object();
    const glm::vec3 view = eye.position();
    // Puts the camera's centre two camera sizes below the cannon, which leaves the cannon above
    // the view.
    eye.set_position({view.x, cannon.object().position().y - 2 * Camera::main()->size, view.z});
    level->canonball();
    EXPECT_FALSE(cannon.boxtarget);
    eye.set_position(view);
    // Same cannon, same level, with only the camera moved back: a target now shows that the view
    // alone stopped the first call.
    level->canonball();
    EXPECT_TRUE(cannon.boxtarget);
}

TEST_F(BoardObstacles, ColourChangersAllChangeAndTheDeepestRowComesUpToTheLowestBubble) {
    VariableSystem::levelCurrent = 50;
    mainscript::colorsDict = {{0, BallColor::green}, {1, BallColor::yellow}};
    std::vector<ball*> changers;
    changers.reserve(7);
    for (int c = 0; c < 7; ++c) changers.push_back(&place(0, c, BallColor::pink_rand));
    place(2, 3, BallColor::blue);
    settle_board();
    // Deeper than any bubble placed here, the lowest being in row 2, so a recomputed row can be
    // told from an untouched one.
    level->maxRow = 9;
    level->randColorball();
    EXPECT_EQ(level->maxRow, 9) << "level 50 leaves the row alone";
    VariableSystem::levelCurrent = 51;
    level->randColorball();
    EXPECT_EQ(level->maxRow, 2);
    // Either colour may be drawn, so both pass. A changer still in pink_rand fails, which proves
    // that all seven were changed.
    for (ball* b : changers)
        EXPECT_TRUE(b->mainColor == BallColor::green_rand || b->mainColor == BallColor::yellow_rand)
            << to_int(b->mainColor);
}

// A closed mask does not match its colour; two switches bring kind and tag back.
TEST_F(BoardObstacles, AMaskCoversAndUncoversItsColour) {
    VariableSystem::levelCurrent = 461;
    // The mask stands between the shot at column 0 and the red at column 2, so the shot can reach
    // that red only through it.
    ball& mask = place(0, 1, BallColor::red_mask_on);
    place(0, 2, BallColor::red);
    ball& shot = place(0, 0, BallColor::red);
    settle_board();
    level->delaymaskball();
    EXPECT_EQ(mask.mainColor, BallColor::red_mask_off);
    EXPECT_EQ(mask.object().tag(), "red_mask");
    // The list starts with the shot itself: a size of 1 means that no neighbour joined, and 3
    // means the shot, the mask and the red behind it.
    std::vector<Ref<Object>> group{shot.object()};
    shot.checkNextNearestColor(group);
    EXPECT_EQ(group.size(), 1u) << "the closed mask breaks the row";
    level->delaymaskball();
    EXPECT_EQ(mask.mainColor, BallColor::red_mask_on);
    EXPECT_EQ(mask.object().tag(), "red");
    group = {shot.object()};
    shot.checkNextNearestColor(group);
    EXPECT_EQ(group.size(), 3u);
}

TEST_F(BoardObstacles, ADiceRollsToAnotherColourOnTheBoardAndMatchesInIt) {
    LevelData::percent_colors = {{BallColor::blue, 5}, {BallColor::red, 5}, {BallColor::yellow, 5}};
    ball& dice = place(0, 1, BallColor::dice_blue);
    ball& red1 = place(0, 2, BallColor::red);
    place(0, 3, BallColor::red);
    settle_board();
    // The new colour is chosen within this call, but kind and tag are read only after the roll has
    // had 0.35 seconds to finish.
    dice.get<BallDice>()->ChangeColor();
    EXPECT_EQ(dice.get<BallDice>()->newColor, BallColor::red) << "yellow is not on the board, blue is its own";
    seconds_pass(0.35f);
    EXPECT_EQ(dice.mainColor, BallColor::dice_red);
    EXPECT_EQ(dice.object().tag(), "red");
    // The red look has replaced the blue one instead of being added beside it.
    EXPECT_EQ(dice.object().child_count(), 1u);
    seconds_pass(0.6f);
    // As a red, the dice completes a row of three at columns 1 to 3, enough to pop without a shot.
    EXPECT_TRUE(dice.destroyed && red1.destroyed) << "the new colour matched";
}

TEST_F(BoardObstacles, ADiceWhoseColourIsTheOnlyOneLeftKeepsIt) {
    // Red has a percentage but no bubble on the board, so blue, the dice's own colour, is all that
    // remains.
    LevelData::percent_colors = {{BallColor::blue, 1}, {BallColor::red, 1}};
    ball& dice = place(0, 1, BallColor::dice_blue);
    place(0, 2, BallColor::blue);
    settle_board();
    dice.get<BallDice>()->ChangeColor();
    seconds_pass(0.35f);
    EXPECT_EQ(dice.mainColor, BallColor::dice_blue);
}

// A cloud that switches off rests in its off look, the big one at its own size.
TEST_F(BoardObstacles, ADarkCloudRestsInTheLookOfItsState) {
    for (BallColor kind : {BallColor::dark_cloud_on, BallColor::dark_cloud_big_on}) {
        ball& cloud = place(1, 4, kind);
        settle_board();
        const bool big = kind == BallColor::dark_cloud_big_on;
        EXPECT_EQ(animation(cloud), big ? "Idle_on_big" : "Idle_on");
        // Each call toggles the state. The forced clip starts at once and gives way to the resting
        // one within 0.7 seconds, so both are checked.
        cloud.object().child(0).get<darkcloud>()->changeState();
        EXPECT_EQ(animation(cloud), big ? "Force_off_big" : "Force_off");
        seconds_pass(0.7f);
        EXPECT_EQ(animation(cloud), big ? "Idle_off_big" : "Idle_off");
        cloud.object().child(0).get<darkcloud>()->changeState();
        seconds_pass(0.7f);
        EXPECT_EQ(animation(cloud), big ? "Idle_on_big" : "Idle_on");
        Object::destroy(cloud.object());
        app.step();
    }
}

TEST_F(BoardObstacles, GhostsFlipAfterALandedShotOnlyWhenTheBoardHasThem) {
    ball& ghost = place(0, 0, BallColor::ball_ghost_red_light);
    settle_board();
    // The routine goes by this list and not by the bubbles on the board, so an empty list leaves
    // even a placed ghost in its light kind.
    creator->ballGhost.clear();
    level->start_routine(level->IESendChangeBallGhost());
    seconds_pass(0.3f);
    EXPECT_EQ(ghost.mainColor, BallColor::ball_ghost_red_light) << "not listed: the board has no ghosts";
    creator->ballGhost = {ghost};
    level->start_routine(level->IESendChangeBallGhost());
    seconds_pass(0.3f);
    EXPECT_EQ(ghost.mainColor, BallColor::ball_ghost_red_dark);
}

TEST_F(BoardObstacles, ABalloonBurstsInItsColourAndGoesBackToThePool) {
    level->SpawnBalloonDie({0, 0, 0}, BallColor::balloon_red);  // no template yet: nothing
    // Must come after the call above, because once the template exists the case without one can no
    // longer be tried.
    add_obstacle_effects(*level);
    level->SpawnBalloonDie({1, 2, 0}, BallColor::balloon_pink);
    auto bursts = Object::find(kBalloonDieTemplate);
    ASSERT_TRUE(bursts);
    EXPECT_TRUE(bursts->active_self());
    EXPECT_EQ(bursts->get<SkeletonAnimation>()->skeleton().skin(), "pink");
    seconds_pass(1.0f);
    EXPECT_FALSE(bursts->active_self());
    // The burst is switched off and counted as idle under its template's name, so it was handed
    // back and not destroyed.
    EXPECT_EQ(Pool::idle(kBalloonDieTemplate), 1u);
}

// A cut-off group of balloons leaves the board as a whole before it bursts bubble by bubble, as a cut-off group
// of clouds does: the bubbles still waiting for their turn must not hold cells or take the next shot.
TEST_F(BoardObstacles, ACutOffGroupOfBalloonsOrCloudsLeavesTheBoardAtOnceThenBursts) {
    for (BallColor kind : {BallColor::balloon_blue, BallColor::cloud}) {
        SCOPED_TRACE(to_int(kind));
        std::vector<Ref<ball>> group;
        group.reserve(12);
        // Rows alternate 3, 2, 3, 2 across twelve columns. Nothing stands in the rows above, so
        // the whole zigzag hangs free.
        for (int col = 0; col < 12; ++col) group.emplace_back(&place(3 - col % 2, col, kind));
        settle_board();
        level->DestroyAloneBall(0, false);
        app.step(3);
        for (size_t col = 0; col < group.size(); ++col) {
            // A bubble that has already burst after three frames is skipped; one still waiting
            // must have left the ball layer.
            if (alive(group[col])) {
                EXPECT_NE(group[col]->object().layer(), kBall) << "column " << col;
            }
        }
        seconds_pass(3);
        for (const Ref<ball>& b : group) EXPECT_FALSE(alive(b));
    }
}

TEST_F(BoardObstacles, ATargetCatWearsAVariantInItsColour) {
    ball& target = place(0, 0, BallColor::yellow_target);
    settle_board();
    auto* cat = target.object().child(0).get<targetanimation>();
    ASSERT_TRUE(cat);
    EXPECT_GE(cat->idType, 0);
    EXPECT_LE(cat->idType, 2);
    const std::string prefix[] = {"cat_blue_ball_", "cat_orange_", "cat_white_ball_"};
    // The variant picks the prefix and the bubble's colour the ending: variant 1 on this yellow
    // target gives cat_orange_yellow.
    EXPECT_EQ(cat->skeletonAnimation->skeleton().skin(), prefix[cat->idType] + "yellow");
    // An ID with no colour of its own adds no ending, so SetSkin(1) leaves the bare prefix of
    // variant 1.
    cat->ID = 7;
    cat->SetSkin(1);
    EXPECT_EQ(cat->skeletonAnimation->skeleton().skin(), "cat_orange_");
}

// The black square closes in to its spread, then opens out and hides.
TEST_F(BoardObstacles, TheBlackSquareSpreadsThenFadesAndHides) {
    Object& square = Object::create("square");
    // Kept inactive while it is put together, so that the script does not start before its cover
    // is set.
    square.set_active(false);
    auto& fade = square.add<SquareScript>();
    fade._circleFade = square.add<CircleCover>();
    square.set_active(true);
    app.step();
    EXPECT_FLOAT_EQ(fade.fillAmount, SquareScript::kStartFill);
    seconds_pass(1.5f);
    EXPECT_NEAR(fade.fillAmount, SquareScript::kSpreadFill, 1e-3f);
    // The cover's offset follows fillAmount, so the picture closes in along with the number.
    EXPECT_NEAR(fade._circleFade->offset, SquareScript::kSpreadFill, 1e-3f);
    fade.Disable();
    seconds_pass(3.1f);
    EXPECT_NEAR(fade.fillAmount, 1, 1e-3f);
    EXPECT_FALSE(square.active_self());
}

}  // namespace
}  // namespace gb
