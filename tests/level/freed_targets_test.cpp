/*
 * Checks what the level does when targets are freed, bubbles fall, a death bubble goes off or a
 * combo builds up. The fixture starts play on level 30 with five targets and a row of places for
 * the kittens. Each test then calls the level directly, lets time pass, and reads the counters,
 * the kittens under transBabyGr or the texts under CanvasScore.
 */
#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "level/score_fixture.h"
#include "level/smooth_move_target.h"
#include "level/views/score_texts_view.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/templates.h"

namespace gb {
namespace {

struct FreedTargets : ScoreFixture {
    Object* places = nullptr;

    FreedTargets() {
        VariableSystem::levelCurrent = 30;
        state->set_GameStatus(GameState::Playing);
        add_score_text_templates();
        build_score_canvas(*level);
        places = &Object::create("TargetPos");
        // The places run to the right from x = -3 in steps of 0.2, and are made as children of the
        // object that transTargetPos refers to.
        for (int i = 0; i < SmoothMove_target::kPlaces; ++i)
            Object::create("place", places).set_position(glm::vec3(-3 + 0.2f * i, -5.5f, 0));
        state->transTargetPos = *places;
        state->transBabyGr = Object::create("Babies");
        LevelData::target_num = 5;
    }
    // Counts only direct children that are active, so a text that has been hidden no longer
    // counts.
    int shown(std::string_view name) const {
        int count = 0;
        for (Object* child : level->CanvasScore->children())
            if (child->name() == name && child->active_self()) ++count;
        return count;
    }
};

TEST_F(FreedTargets, APartnerLevelCountsATargetAtOnceWithNoFigure) {
    // The fixture's level 30 sends out a kitten for the same call; the level number makes the
    // difference and must be set first.
    VariableSystem::levelCurrent = 7;
    level->Babysave({0, 2, 0}, BallColor::blue, 0);
    EXPECT_EQ(level->TargetCounter2(), 1);
    EXPECT_TRUE(state->transBabyGr->children().empty());
}

TEST_F(FreedTargets, AFreedKittenCountsAsItSetsOffAndTheTextShowsOnceInTwoSeconds) {
    level->Babysave({0, 2, 0}, BallColor::blue, 1);
    app.step(2);
    EXPECT_EQ(level->TargetCounter2(), 1) << "the marker counts as it starts, not when the kitten lands";
    level->Babysave({1, 2, 0}, BallColor::red, 2);
    app.step(2);
    EXPECT_EQ(level->TargetCounter2(), 2);
    // The longest flight is 8 * 0.16 = 1.28 s. Both kittens also set off within the same two
    // seconds, which is why one text is expected for two rescues.
    seconds_pass(1.5f);  // both have landed (at most 8 units at 0.16 s a unit)
    EXPECT_EQ(shown("Level/Rescued"), 1);
    EXPECT_EQ(state->transBabyGr->get_all_in_children<SmoothMove_target>().size(), 2u);
    int taken = 0;
    for (bool place : level->stt_pos) taken += place;
    EXPECT_EQ(taken, 2) << "each kitten has a place of its own";
}

TEST_F(FreedTargets, AKittenCheersAtAWinAndCriesAtALoss) {
    for (auto [end, pose] : {std::pair{GameState::Win, "idle_4"}, {GameState::GameOver, "cry"}}) {
        state->set_GameStatus(GameState::Playing);
        level->Babysave({0, 2, 0}, BallColor::blue, 0);
        seconds_pass(1.5f);
        auto kittens = state->transBabyGr->get_all_in_children<SmoothMove_target>();
        ASSERT_FALSE(kittens.empty());
        // Nothing here removes the kitten of the first round, so the last one in the list is
        // taken.
        SmoothMove_target& kitten = *kittens.back();
        state->set_GameStatus(end);
        seconds_pass(0.1f);
        EXPECT_EQ(kitten.skeletonAnimation->skeleton().current_animation(), pose);
        EXPECT_FALSE(kitten.winstt);
    }
}

TEST_F(FreedTargets, TheDeathBubbleEndsTheLevelOncePerGrantOfMoves) {
    Templates::add("Test/Death", [](Object&) {});
    // Fourteen entries make 13 the last valid index. The template put there does nothing, which
    // leaves only the change of state to look at.
    level->Explode_pref.assign(14, "");
    level->Explode_pref[13] = "Test/Death";
    LevelData::limitAmount = 12;
    level->GotoDie({0, 1, 0});
    EXPECT_EQ(state->GameStatus(), GameState::GameOver);
    EXPECT_EQ(LevelData::limitAmount, 0);
    // With the state back at Playing, the second call can only be held back by the gotodie flag,
    // which the first call used up.
    state->set_GameStatus(GameState::Playing);
    level->GotoDie({0, 1, 0});
    EXPECT_EQ(state->GameStatus(), GameState::Playing) << "a second death bubble of the same turn changes nothing";
    level->gotodie = true;  // moves granted
    level->GotoDie({0, 1, 0});
    EXPECT_EQ(state->GameStatus(), GameState::GameOver);
}

TEST_F(FreedTargets, AFallingGroupCountsItsTargetsAndLeavesTheBoardLayer) {
    ball& target = place(2, 0, BallColor::blue);
    target.isTarget = true;
    ball& plain = place(2, 1, BallColor::blue);
    level->destroy({target.object(), plain.object()});
    // Only the bubble marked isTarget adds to the count, although both of them fall.
    EXPECT_EQ(level->baby_save, 1);
    EXPECT_TRUE(target.falling && plain.falling);
    EXPECT_NE(plain.object().layer(), 9) << "off the board layer, falling";
}

TEST_F(FreedTargets, TheDropPassEndsTheTurnAndRecoloursTheQueueWhenAColourLeft) {
    place(0, 0, BallColor::blue);
    ball& red = place(0, 1, BallColor::red);
    level->GetColorsInGame();
    Ref<Object> loaded = creator->createBall(kCatapult, BallColor::red, true, 1);
    // createBall may choose another colour than the one asked for, so red is set explicitly.
    loaded->get<ball>()->InitBall(BallColor::red, "test");
    catapult->busy = loaded;
    // Off the board layer the red bubble no longer counts as a colour in play, leaving blue as the
    // only one for the loaded bubble.
    red.object().set_layer(13);  // popped
    // Both flags start at their values in the middle of a turn, so that the drop pass has to
    // change them.
    level->nextShoot = false;
    state->isUsingItem = true;
    level->DestroyAloneBall(0.5f, true);
    seconds_pass(1);
    EXPECT_TRUE(level->nextShoot);
    EXPECT_FALSE(state->isUsingItem);
    EXPECT_EQ(loaded->get<ball>()->mainColor, BallColor::blue);
}

TEST_F(FreedTargets, AComboShowsItsWordAndAmountOverTheBoard) {
    auto group = bubbles(3);
    // Two popping turns in a row are what make the combo.
    pop_turn(group);
    pop_turn(group);
    seconds_pass(0.4f);
    EXPECT_EQ(shown("Level/ComboWord"), 1);
    EXPECT_GE(shown("Level/Points"), 3);
    // Brings the total to 1.6 s, past the second for which the word stays.
    seconds_pass(1.2f);
    EXPECT_EQ(shown("Level/ComboWord"), 0) << "the word goes after a second";
}

}  // namespace
}  // namespace gb
