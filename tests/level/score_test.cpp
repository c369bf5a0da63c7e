/*
 * Exercises the path from a bubble to the score. AwardPopPoint or AwardDropPoint registers the
 * bubble with the turn, DispatchDeath pays its points, and the combo follows once the turn has
 * ended and its last bubble has died. ScoreManager carries the streaks from turn to turn, so most
 * expectations depend on the turns played before them and compare the score before and after a
 * step. The later tests set a score directly and check what follows from it: stars, bar and number
 * texts. The last one checks the tint of a pooled burst.
 */
#include <gtest/gtest.h>

#include "level/legacy/counter.h"
#include "level/progress_bar_script.h"
#include "level/score_fixture.h"
#include "level/score_text.h"
#include "level/views/score_texts_view.h"
#include "platform/anim/particle_effect.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/slider.h"

namespace gb {
namespace {

using Score = ScoreFixture;

// Blue bubbles burst for 10 and drop for 20 in the kind table.
constexpr int kPop = 10;
constexpr int kDrop = 20;

TEST_F(Score, PoppingTurnsInARowPayAGrowingPopCombo) {
    // The same three bubbles serve all eight turns, so a bubble must stay usable after its death.
    // Turn 1 pays 30 x 1, turn 3 pays 30 x 3 = 90, and turn 8 pays 30 x 7 = 210.
    auto group = bubbles(3);
    // Multipliers of turns 1 to 8 in a row: none, then 1 up to 6, and 6 from then on.
    const int multiplier[] = {0, 1, 2, 3, 4, 5, 6, 6};
    for (int m : multiplier) {
        const int before = level->Score();
        pop_turn(group);
        EXPECT_EQ(level->Score() - before, 3 * kPop * (1 + m)) << "turn with multiplier " << m;
    }
    EXPECT_EQ(ScoreManager::popStreak(), 8);
    EXPECT_TRUE(keeper->m_scoreData.size() <= 2) << "settled turns leave the map";
}

TEST_F(Score, AMissResetsThePopStreakButASuperTurnKeepsIt) {
    auto group = bubbles(3);
    // Two turns bring the streak to 2, so without the miss the next turn would pay 30 x 3 = 90 and
    // not 30.
    pop_turn(group);
    pop_turn(group);
    miss_turn();
    int before = level->Score();
    pop_turn(group);
    EXPECT_EQ(level->Score() - before, 3 * kPop) << "after a miss the run starts again";

    pop_turn(group);  // streak 2
    pop_turn(group, true);
    EXPECT_EQ(ScoreManager::popStreak(), 2) << "a super turn leaves the streak";
    before = level->Score();
    // 90 shows that the streak was still 2: counting the super turn would give 120, resetting the
    // streak 30.
    pop_turn(group);
    EXPECT_EQ(level->Score() - before, 3 * kPop * (1 + 2));
}

TEST_F(Score, ASuperTurnPaysFiftyABubbleAndOneMoreMultiplierStep) {
    auto group = bubbles(3);
    const int before = level->Score();
    pop_turn(group, true);
    // 3 x 50 for the bubbles, and 1 x that as the combo of a first popping turn.
    EXPECT_EQ(level->Score() - before, 2 * 3 * ScoreManager::kSuperPoints);
    EXPECT_EQ(ScoreManager::GetSuperText(1), "SUPER COMBO");
}

TEST_F(Score, ATargetScoresItsPointsAndAHalfThousandMore) {
    ball& target = place(0, 0, BallColor::blue);
    target.isTarget = true;
    pop_turn({&target});
    EXPECT_EQ(level->Score(), kPop + ScoreManager::kTargetBonus);
    // The combo multiplies all that the bubble paid, target bonus included: 50 + 500, then the
    // same again, for 1,610 in total.
    pop_turn({&target}, true);
    // 550 for the bubble and 550 as the super combo of a second popping turn (multiplier 0 + 1).
    EXPECT_EQ(level->Score(), kPop + 500 + 550 + 550);

    ball& caught = place(1, 0, BallColor::blue);
    caught.isTarget = true;
    const int before = level->Score();
    // No EndTurn follows, so the 520 is the bubble's own pay without a drop combo.
    ScoreManager::AwardDropPoint(caught, false);
    caught.DispatchDeath();
    EXPECT_EQ(level->Score() - before, kDrop + 500);
}

TEST_F(Score, DropsPayTheirComboOnlyWhenTheTurnHasEndedComplete) {
    auto group = bubbles(3);
    ScoreManager::AwardDropPoint(*group[0], false);
    ScoreManager::AwardDropPoint(*group[1], false);
    // Registering pays nothing yet; each death pays its 20. The combo of 40 x 2 waits for EndTurn
    // and lifts the score from 40 to 120.
    group[0]->DispatchDeath();
    group[1]->DispatchDeath();
    EXPECT_EQ(level->Score(), 2 * kDrop);
    ScoreManager::EndTurn();
    // A normal drop combo with the run at 0 becomes 1: twice the drops, with no text.
    EXPECT_EQ(level->Score(), 2 * kDrop * 3);
    EXPECT_EQ(ScoreManager::dropStreak(), 1);
}

TEST_F(Score, ASuperTurnThatDropsPaysTheDropComboAndNoPopCombo) {
    auto group = bubbles(4);
    pop_turn({group[0]});  // a popping turn before, so a pop combo would pay
    const int before = level->Score();
    // The turn is put together by hand because it mixes a pop with a drop, so the super flag is
    // set here as well as passed with each award. Paying the pop combo too would add another 50
    // and give 200.
    state->isSuper = true;
    ScoreManager::AwardPopPoint(*group[1], true);
    ScoreManager::AwardDropPoint(*group[2], true);
    group[1]->DispatchDeath();
    group[2]->DispatchDeath();
    ScoreManager::EndTurn();
    // 50 + 50 for the bubbles and 50 x 1 for the drops (run 0, plus the super step); the pop combo is not paid.
    EXPECT_EQ(level->Score() - before, 150);
    EXPECT_EQ(ScoreManager::GetSuperText(0), "") << "the drop word of a run of 0";
}

TEST_F(Score, ATurnEndedWithBubblesStillBurstingSettlesWhenTheLastDies) {
    auto group = bubbles(3);
    pop_turn(group);
    for (ball* b : group) ScoreManager::AwardPopPoint(*b, false);
    ScoreManager::EndTurn();  // the pops still show their effects
    // Read after EndTurn, so the difference of 60 proves that both the 30 points and the combo of
    // 30 x 1 came with the deaths.
    const int before = level->Score();
    for (ball* b : group) b->DispatchDeath();
    EXPECT_EQ(level->Score() - before, 2 * 3 * kPop) << "the points and then the combo of the second turn";
    EXPECT_EQ(ScoreManager::turnCount(), 3);
}

TEST_F(Score, WithoutAKeeperRegistrationsAndStreaksDoNothing) {
    // Dropped before the bubble is registered, so its death finds nothing to pay and the streak
    // has nowhere to be stored.
    ScoreManager::m_instance.reset();
    ball& b = place(0, 0, BallColor::blue);
    ScoreManager::AwardPopPoint(b, false);
    b.DispatchDeath();
    ScoreManager::set_popStreak(4);
    EXPECT_EQ(ScoreManager::popStreak(), 0);
    EXPECT_EQ(level->Score(), 0);
    ScoreManager::Reset();
}

TEST_F(Score, StarsLatchAtTheThresholdsAndTheTextGroupsThousands) {
    level->set_Score(2500);
    EXPECT_EQ(level->stars, 2);
    EXPECT_EQ(bar->shown.back(), 2);
    EXPECT_EQ(scoreText->text(), "2,500");
    // Level and bar part here: the level keeps the most stars reached, while the bar is told the
    // count for the current score.
    level->set_Score(900);
    EXPECT_EQ(level->stars, 2) << "stars never fall";
    EXPECT_EQ(bar->shown.back(), 0);
    // Only the first pair names its type; the others take it from there. Numbers below ten are
    // padded to two digits.
    for (auto [value, shown] : {std::pair{0, "00"}, {7, "07"}, {1234, "1,234"}, {1234567, "1,234,567"}})
        EXPECT_EQ(format_score(value), shown);
}

TEST_F(Score, TheTargetTextStaysWithinZeroAndTheTargetNumber) {
    LevelData::target_num = 10;
    for (auto [count, shown] : {std::pair{3, "3/10"}, {-2, "0/10"}, {14, "10/10"}}) {
        // Only the text is clamped. The counter itself keeps -2 and 14.
        level->set_TargetCounter2(count);
        EXPECT_EQ(targetText->text(), shown);
        EXPECT_EQ(level->TargetCounter2(), count);
    }
}

TEST_F(Score, TheBarFillsToTheThirdStarAndPlacesItsMarks) {
    Object& holder = Object::create("bar");
    auto& slider = holder.add<Slider>();
    slider.set_value(0.8f);  // the scene's full value
    auto& bar_script = holder.add<ProgressBarScript>();
    // The first step lets the script take the slider's value as its full width and then empty the
    // bar, so the 0.8 has to be set before it.
    app.step();
    ASSERT_EQ(ProgressBarScript::Instance.get(), &bar_script);
    EXPECT_FLOAT_EQ(bar_script.maxWidth, 0.8f);
    EXPECT_FLOAT_EQ(slider.value(), 0) << "the bar starts empty";
    level->set_Score(1500);
    // With the third star at 3,000, a score of 1,500 fills half of the 0.8.
    EXPECT_FLOAT_EQ(slider.value(), 0.4f);
    level->set_Score(3500);
    EXPECT_FLOAT_EQ(slider.value(), 0.8f) << "full from the third star on";
    // Asking also empties the bar when it is full, so the slider's full value has to be checked
    // before this call.
    EXPECT_TRUE(bar_script.IsFull());
    EXPECT_FLOAT_EQ(slider.value(), 0);
    LevelData::star1(1250);
    LevelData::star3(10000);
    // The script has its own third-star score, which is set here along with the one in LevelData.
    bar_script.threeStarScore = 10000;
    EXPECT_EQ(bar_script.GetPercentBarWithScore(1250), 12) << "12.5 rounds to the even 12";
    EXPECT_EQ(bar_script.GetPercentBarWithScore(10000), 100);
}

TEST_F(Score, ReleasingAYellowScoreNeedsSomethingHeld) {
    level->yellowBall = true;
    // With nothing held, the call leaves the flag up. Once 40 is held, the same call clears both
    // the flag and the held score.
    level->ScoreYellowPlus();
    EXPECT_TRUE(level->yellowBall);
    level->ScoreYellow(40);
    level->ScoreYellowPlus();
    EXPECT_FALSE(level->yellowBall);
    EXPECT_EQ(level->yellowScore, 0);
    EXPECT_EQ(level->Score(), 0) << "the held score is never added";
}

TEST(Counters, WriteAPlusForNothingAndGroupLongNumbersByDots) {
    for (auto [count, shown] : {std::pair{0, "+"}, {-3, "+"}, {12, "12"}}) EXPECT_EQ(Counter::GetPlus(count), shown);
    // Takes digits as text and groups them by dots, where format_score takes a number and uses
    // commas.
    for (auto [text, shown] : {std::pair{"123", "123"}, {"1234", "1.234"}, {"1234567", "1.234.567"}})
        EXPECT_EQ(Counter::Convertnumber(text), shown);
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

// The burst of a plain bubble takes its colour; the same pooled effect, spawned again for a bubble without one,
// shows its own colours again.
TEST_F(Score, APlainBubbleBurstsInItsColourAndAPooledBurstForgetsIt) {
    add_score_text_templates();
    build_score_canvas(*level);
    const Color red = Color::bytes(0xf4, 0x45, 0x3c);
    auto burst = [&](std::optional<Color> tint) {
        level->explode(0, glm::vec3(0), true, 0, tint);
        Ref<Object> shown = Object::find(level->Explode_template);
        EXPECT_TRUE(shown) << "the burst is shown";
        // An ASSERT cannot be used in a lambda that returns a value. The clear colour ends the
        // call early and matches neither expected colour.
        if (!shown) return Color::clear();
        const Color seen = shown->get<ParticleEffect>()->color();
        // Back to the pool, so that the next burst can reuse this effect; its colour has to be
        // read first.
        Pool::despawn(*shown);
        return seen;
    };
    // The tinted burst must come first, or there would be no leftover colour for the second one to
    // forget.
    EXPECT_EQ(burst(red), red);
    EXPECT_EQ(burst(std::nullopt), Color::white());
}

}  // namespace
}  // namespace gb
