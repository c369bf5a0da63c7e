/*
 * Checks tweens, sequences and tween sets by stepping engine frames of an eighth of a second and
 * reading the object's position, scale or colour in between. Expected values are worked out by
 * counting steps, so the tests that look at a tween midway ask for a linear ease, and the others
 * mostly compare the end state. Nearly everything runs on one object, because much of what is
 * tested is how tweens of the same or of different properties share it.
 */
#include "platform/anim/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/sequence.h"
#include "platform/anim/tween_set.h"
#include "platform/render/properties.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::ElementsAre;

constexpr float kStep = 0.125f;  // exact in binary, so times add up without drift

// The smallest component that can be tinted: fade and colour tweens write through set_color, and
// the test reads value back.
struct Paint : Component, Tintable {
    Color value = Color::white();
    Color color() const override { return value; }
    void set_color(Color c) override { value = c; }
};

// Four steps are half a second. The object starts at the origin, which the expected positions
// count on.
struct Tweens : EngineFixture {
    Object& thing = Object::create("thing");
    void steps(int n) {
        for (int i = 0; i < n; ++i) frame(kStep);
    }
    float x() const { return thing.position().x; }
};

// The first tween moves 1 unit a step: 4 after four steps, 6 when the second one's delay is over.
// The second then takes 6 as its start, so half its second brings it to 3. The replaced tween
// never reports completion.
TEST_F(Tweens, NewTweenOfAPropertyReplacesTheOldOneWhenItsDelayEndsAndStartsFromThere) {
    bool first_completed = false;
    tween::move_x(thing, 8, 1, {.ease = Ease::Linear}).on_complete([&] { first_completed = true; });
    steps(4);
    EXPECT_FLOAT_EQ(x(), 4);
    Tween second = tween::move_x(thing, 0, 1, {.delay = 0.25f, .ease = Ease::Linear});
    steps(2);  // the delay: the first one still runs
    EXPECT_FLOAT_EQ(x(), 6);
    steps(4);  // from 6 down to 0 over a second
    EXPECT_FLOAT_EQ(x(), 3);
    steps(4);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FALSE(first_completed);
    EXPECT_FALSE(second.active());
}

TEST_F(Tweens, DifferentPropertiesRunSideBySide) {
    tween::move_x(thing, 1, 0.5f);
    tween::scale(thing, 2, 0.5f);
    EXPECT_EQ(tween::count(thing), 2u);
    steps(4);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_FLOAT_EQ(thing.local_scale().x, 2);
}

// In the first half four tweens run together, since x, y, scale and the scale punch do not
// displace one another. In the second half the whole move displaces the move_x before it, so x
// ends at 1 and not 0.
TEST_F(Tweens, AxesAndPunchesAreTheirOwnPropertiesButAWholeMoveTakesBothAxes) {
    tween::move_x(thing, 4, 0.5f, {.ease = Ease::Linear});
    tween::move_y(thing, 2, 0.5f, {.ease = Ease::Linear});
    tween::punch_scale(thing, {0.2f, 0.2f}, 0.5f);
    tween::scale(thing, 3, 0.5f);
    steps(4);
    EXPECT_FLOAT_EQ(x(), 4);
    EXPECT_FLOAT_EQ(thing.position().y, 2);

    tween::move_x(thing, 0, 0.5f);
    tween::move(thing, glm::vec2(1, 1), 0.5f);
    steps(4);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_EQ(tween::count(thing), 0u);
}

// The move ends at 0.3 seconds, in the middle of both the shake and the punch. They must therefore
// act as offsets on top of it: restoring the position they began from would pull x back to 0.
TEST_F(Tweens, APunchOrAShakeRidesOnAMoveAndLeavesItWhereItEnds) {
    tween::move_x(thing, 10, 0.3f, {.ease = Ease::Linear});
    tween::shake_position(thing, {0.5f, 0.5f}, 1);
    tween::punch_position(thing, {0, 1}, 0.5f);
    steps(2);
    EXPECT_GT(x(), 2);  // still moving
    steps(10);
    EXPECT_NEAR(x(), 10, 1e-4);
    EXPECT_NEAR(thing.position().y, 0, 1e-4);
}

TEST_F(Tweens, LoopsEndOnTheRightSideAfterTheRightTime) {
    struct Case {
        int loops;
        LoopType type;
        float end_value;
    };
    for (const Case& c : {Case{1, LoopType::Restart, 4}, Case{3, LoopType::Restart, 4}, Case{2, LoopType::Yoyo, 0},
                          Case{3, LoopType::Yoyo, 4}}) {
        // Each case needs the same start, as the one before may have left x at 4.
        thing.set_position(glm::vec2(0));
        int completions = 0;
        float halfway = -1;
        tween::move_x(thing, 4, 0.5f, {.ease = Ease::Linear, .loops = c.loops, .loop_type = c.type}).on_complete([&] {
            ++completions;
        });
        // A pass is four steps of 1 unit each, so this stops one step before the end. A last pass
        // going out is then at 3, and one coming back, as with two yoyo loops, is at 1.
        steps(4 * c.loops - 1);
        EXPECT_EQ(completions, 0) << c.loops;
        halfway = x();
        steps(1);
        EXPECT_EQ(completions, 1) << c.loops;
        EXPECT_FLOAT_EQ(x(), c.end_value) << c.loops;
        EXPECT_FLOAT_EQ(halfway, c.end_value == 4 ? 3 : 1) << c.loops;
        // Another pass's worth of steps shows that a finished tween neither runs on nor reports
        // twice.
        steps(4);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Tweens, EndlessLoopRunsUntilKilled) {
    bool completed = false;
    Tween t = tween::move_x(thing, 4, 0.5f, {.ease = Ease::Linear, .loops = -1, .loop_type = LoopType::Yoyo})
                  .on_complete([&] { completed = true; });
    // Ten passes take 5 seconds, and the remaining 0.25 is half a pass, where x is 2 in either
    // direction.
    steps(42);
    EXPECT_TRUE(t.active());
    EXPECT_FLOAT_EQ(x(), 2);  // 5.25 s: the way back of the sixth pair
    // Killing leaves the value where it stands and does not count as completing.
    t.kill();
    steps(1);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_FALSE(completed);
}

TEST_F(Tweens, PunchSwingsAndComesBackToRest) {
    thing.set_local_scale(1.0f);
    tween::punch_scale(thing, {0.5f, 0.5f}, 1);
    float widest = 1;
    // The peak depends on the swing's curve, so the widest scale over the frames is kept. The
    // bound of 1.2 is well inside the full punch, which would reach 1.5.
    for (int i = 0; i < 60; ++i) {
        frame();
        widest = std::max(widest, thing.local_scale().x);
    }
    frame();
    EXPECT_GT(widest, 1.2f);
    EXPECT_FLOAT_EQ(thing.local_scale().x, 1);
    EXPECT_EQ(tween::count(thing), 0u);
}

TEST_F(Tweens, ShakeEndsAtRest) {
    thing.set_local_position(glm::vec2(1, 1));
    tween::shake_position(thing, {0.3f, 0.3f}, 0.5f);
    steps(1);
    EXPECT_NE(thing.local_position().x, 1);
    steps(4);
    EXPECT_FLOAT_EQ(thing.local_position().x, 1);
    EXPECT_FLOAT_EQ(thing.local_position().y, 1);
}

// Being relative, the move goes from (1, 1) to (3, 1). The delay is four steps, and on_start waits
// for the last of them.
TEST_F(Tweens, RelativeDelayedMoveAndCompleteOnDemand) {
    thing.set_position(glm::vec2(1, 1));
    std::vector<std::string> seen;
    Tween t = tween::move(thing, glm::vec2(2, 0), 1, {.delay = 0.5f, .relative = true})
                  .on_start([&] { seen.push_back("start"); })
                  .on_complete([&] { seen.push_back("complete"); });
    steps(3);
    EXPECT_THAT(seen, ElementsAre());
    steps(1);
    EXPECT_THAT(seen, ElementsAre("start"));
    // Completing jumps to the end value and runs the callback within the call, with no frame in
    // between.
    t.complete();
    EXPECT_THAT(seen, ElementsAre("start", "complete"));
    EXPECT_FLOAT_EQ(x(), 3);
    EXPECT_FLOAT_EQ(thing.position().y, 1);
}

TEST_F(Tweens, UnscaledTweensRunWhileTheGameIsPaused) {
    Time::scale = 0;
    tween::move_x(thing, 1, 0.5f);
    tween::scale(thing, 3, 0.5f, {.unscaled = true});
    steps(4);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(thing.local_scale().x, 3);
}

TEST_F(Tweens, TweensDieWithTheirObjectAndCallNothing) {
    bool called = false;
    tween::move_x(thing, 1, 1).on_complete([&] { called = true; });
    Object::destroy(thing);
    // Longer than the tween would have lasted, so a surviving one would have called back by now.
    steps(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(callback_errors(), 0);
}

TEST_F(Tweens, FadeAndColourGoThroughTheObjectsPaint) {
    auto& paint = thing.add<Paint>();
    tween::fade(thing, 0, 0.5f);
    steps(4);
    EXPECT_FLOAT_EQ(paint.value.a, 0);
    tween::color(thing, Color{1, 0, 0, 1}, 0.5f);
    steps(4);
    EXPECT_EQ(paint.value, (Color{1, 0, 0, 1}));

    // Without a component that takes a colour there is nothing to fade: the returned tween is
    // inactive and the log names the object.
    Object& bare = Object::create("bare");
    EXPECT_FALSE(tween::fade(bare, 0, 1).active());
    EXPECT_THAT(logged(), ::testing::Contains(::testing::HasSubstr("fade tween on bare")));
}

TEST_F(Tweens, ValueTweensHandEveryStepToTheirFunction) {
    std::vector<float> values;
    tween::value(thing, 10.0f, 20.0f, 0.5f, [&](float v) { values.push_back(v); }, {.ease = Ease::Linear});
    steps(4);
    // The start value is not handed over. The first call comes after the first step, at 10 + 10 /
    // 4 = 12.5, and the last gets exactly 20.
    EXPECT_THAT(values, ElementsAre(12.5f, 15, 17.5f, 20));
}

// The path starts from where the object is, so it rises from (0, 0) to (1, 1) and comes down to
// (2, 0). The peak is read at whole steps, hence the wider tolerance.
TEST_F(Tweens, PathPassesThroughItsPointsAndEndsOnTheLast) {
    tween::path(thing, {{1, 1, 0}, {2, 0, 0}}, 1, {.ease = Ease::Linear});
    float highest = 0;
    for (int i = 0; i < 8; ++i) {
        frame(kStep);
        highest = std::max(highest, thing.position().y);
    }
    EXPECT_NEAR(highest, 1, 0.02f);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_NEAR(thing.position().y, 0, 1e-5f);
}

// The time line is: first move 0 to 0.5, with the scale joined at 0; interval to 0.75; callback at
// 0.75; second move to 1.25. The log holds absolute game time, so the sequence has to start at
// time 0.
TEST_F(Tweens, SequencePlacesTweensAndCallbacksOnOneTimeLine) {
    std::vector<std::pair<std::string, double>> log;
    Sequence seq(thing);
    seq.append(tween::move_x(thing, 2, 0.5f, {.ease = Ease::Linear}))
        .join(tween::scale(thing, 2, 0.25f, {.ease = Ease::Linear}))
        .append_interval(0.25f)
        .append_callback([&] { log.emplace_back("call", Time::time); })
        .append(tween::move_x(thing, 0, 0.5f, {.ease = Ease::Linear}));
    seq.tween().on_complete([&] { log.emplace_back("done", Time::time); });
    EXPECT_FLOAT_EQ(seq.duration(), 1.25f);
    steps(2);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_FLOAT_EQ(thing.local_scale().x, 2);
    steps(4);  // 0.75 s: the interval has passed and the second move has begun from 2
    EXPECT_FLOAT_EQ(x(), 2);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_DOUBLE_EQ(log[0].second, 0.75);
    steps(2);
    EXPECT_FLOAT_EQ(x(), 1);
    steps(2);
    EXPECT_FLOAT_EQ(x(), 0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_DOUBLE_EQ(log[1].second, 1.25);
}

// A pass is two steps long and its callback sits at the very end, so it must still be called as
// the loop wraps. The third step finds x at 0.5 again, on the way from 0.
TEST_F(Tweens, LoopedSequenceRestartsItsTweensAndCallsAgain) {
    int calls = 0;
    Sequence seq(thing, {.loops = 3});
    seq.append(tween::move_x(thing, 1, 0.25f, {.ease = Ease::Linear})).append_callback([&] { ++calls; });
    steps(1);
    EXPECT_FLOAT_EQ(x(), 0.5f);
    steps(1);
    EXPECT_EQ(calls, 1);
    steps(1);
    EXPECT_FLOAT_EQ(x(), 0.5f);
    steps(3);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(x(), 1);
}

// Both steps share the id "Close" and run together, so it completes with the longer one, after
// four steps, even though the object is inactive.
TEST_F(Tweens, TweenSetCompletesOnAHiddenObjectAndRestartsFromItsFirstStart) {
    auto& set = thing.add<TweenSet>();
    thing.set_local_scale(1.0f);
    set.add("Close", TweenStep::scale(0, 0.5f));
    set.add("Close", TweenStep::move_local({0, 1, 0}, 0.25f));
    int closed = 0;
    set.on_complete("Close", [&] { ++closed; });
    thing.set_active(false);
    set.restart("Close");
    steps(3);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(set.playing("Close"));
    steps(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(thing.local_scale().x, 0);

    set.restart("Close");  // rewinds to where it first started
    EXPECT_FLOAT_EQ(thing.local_scale().x, 1);
    EXPECT_FLOAT_EQ(thing.local_position().y, 0);
    steps(2);
    set.restart("Close");  // an interrupted restart never reports
    steps(4);
    // Three restarts but two reports. The handler was registered once and stays on across
    // restarts.
    EXPECT_EQ(closed, 2);
}

TEST_F(Tweens, TweenSetUsesExplicitStartsAndReportsUnknownIds) {
    auto& set = thing.add<TweenSet>();
    set.add("Open", TweenStep::scale(1, 0.25f).from(0));
    set.restart("Open");
    // An explicit start is applied by restart itself, before any frame has run.
    EXPECT_FLOAT_EQ(thing.local_scale().x, 0);
    steps(2);
    EXPECT_FLOAT_EQ(thing.local_scale().x, 1);
    set.restart("ZoomIn");
    EXPECT_THAT(logged(), ::testing::Contains(::testing::HasSubstr("\"ZoomIn\"")));
}

}  // namespace
}  // namespace gb
