/*
 * Checks the timing and lifetime of routines, delayed calls and notifications, which all hang on a
 * component. A Runner's routines write to its own steps list, and the tests advance time with
 * frame or run and compare that list. Routines end when their object is deactivated, whereas
 * delayed calls go on. Notifications are delivered within the post call itself, so those tests
 * need frames only for destruction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::ElementsAre;

struct Runner : Component {
    std::vector<std::string> steps;

    Routine IEWaits(std::string name, float delay) {
        steps.push_back(name + " begins");
        co_await seconds(delay);
        // The delay is recorded in whole hundredths, so 0.1 gives "after 10" and 0.05 gives "after
        // 5".
        steps.push_back(name + " after " + std::to_string(static_cast<int>(delay * 100)));
    }
    Routine IEParent() {
        co_await IEWaits("child", 0.1f);
        steps.push_back("parent resumes");
    }
    Routine IEUntil(const bool* open) {
        // Only the pointer is captured, so the flag it points to must outlive the wait.
        co_await until([open] { return *open; });
        steps.push_back("opened");
    }
    Routine IEReal(float s) {
        co_await real_seconds(s);
        steps.push_back("real");
    }
    Routine IEFails() {
        // The wait comes first so that the throw happens when the loop resumes the routine, not
        // inside start_routine.
        co_await next_frame();
        throw std::runtime_error("bad wait");
    }
    void tick() { steps.push_back("tick"); }
    void once() { steps.push_back("once"); }
};

struct Routines_ : EngineFixture {
    // Runs after the EngineFixture base is built, so the engine is there before the object is
    // created.
    Runner& runner = Object::create("runner").add<Runner>();
};

TEST_F(Routines_, RunsAtOnceUpToItsFirstWaitAndResumesDueOnesInStartOrder) {
    runner.start_routine(runner.IEWaits("b", 0.1f));
    runner.start_routine(runner.IEWaits("a", 0.1f));
    EXPECT_THAT(runner.steps, ElementsAre("b begins", "a begins"));
    run(0.2f);
    // Both waits fall due together, and b resumes first because it was started first.
    EXPECT_THAT(runner.steps, ElementsAre("b begins", "a begins", "b after 10", "a after 10"));
}

TEST_F(Routines_, ZeroSecondsStillWaitsOneFrameAndTheTimeScaleStretchesWaits) {
    runner.start_routine(runner.IEWaits("zero", 0));
    EXPECT_EQ(runner.steps.size(), 1u);
    frame();
    EXPECT_EQ(runner.steps.size(), 2u);

    Time::scale = 0.5f;
    // At half speed a wait of 0.5 takes 1.0 of unscaled time: after 0.9 only its beginning is
    // recorded, after 1.1 its end as well.
    runner.start_routine(runner.IEWaits("slow", 0.5f));
    run(0.9f);
    EXPECT_EQ(runner.steps.size(), 3u);
    run(0.2f);
    EXPECT_EQ(runner.steps.size(), 4u);
}

TEST_F(Routines_, AwaitingARoutineWaitsForItsEnd) {
    runner.start_routine(runner.IEParent());
    run(0.05f);
    EXPECT_THAT(runner.steps, ElementsAre("child begins"));
    run(0.1f);
    EXPECT_THAT(runner.steps, ElementsAre("child begins", "child after 10", "parent resumes"));
}

TEST_F(Routines_, EndWhenTheObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
    runner.set_enabled(false);
    runner.start_routine(runner.IEWaits("disabled", 0.05f));
    run(0.1f);
    // Disabling the component does not stop the routine: both its beginning and its end are
    // recorded.
    EXPECT_EQ(runner.steps.size(), 2u);

    runner.start_routine(runner.IEWaits("deactivated", 0.05f));
    runner.object().set_active(false);
    run(0.1f);
    runner.object().set_active(true);
    run(0.1f);
    // Only "deactivated begins" was added. Deactivation ended the routine for good, and activating
    // the object again does not bring it back.
    EXPECT_EQ(runner.steps.size(), 3u);
    EXPECT_EQ(Routines::count(), 0u);

    runner.object().set_active(false);
    // An inactive object cannot start a routine; the call returns a handle that tests as false.
    EXPECT_FALSE(runner.start_routine(runner.IEWaits("inactive", 0)));
}

TEST_F(Routines_, UntilAndRealSecondsIgnoreThePause) {
    bool open = false;
    runner.start_routine(runner.IEUntil(&open));
    Time::scale = 0;
    runner.start_routine(runner.IEReal(0.1f));
    run(0.2f);
    // Set after the 0.2 run, so "real" comes first; the condition is still polled although scaled
    // time stands still.
    open = true;
    frame();
    EXPECT_THAT(runner.steps, ElementsAre("real", "opened"));
}

TEST_F(Routines_, DelayedCallsRepeatAndCancelByFunctionAlsoOnInactiveObjects) {
    runner.after(0.1f, &Runner::once);
    // A second call with the same function is a separate entry and does not replace the first, so
    // "once" is recorded twice.
    runner.after(0.1f, &Runner::once);
    runner.repeat(0.05f, 0.05f, &Runner::tick);
    runner.object().set_active(false);
    EXPECT_TRUE(runner.is_pending(&Runner::once));
    run(0.22f);
    runner.cancel(&Runner::tick);
    run(0.2f);
    // Ticks fall due at 0.05, 0.10, 0.15 and 0.20, four within 0.22. At 0.10 the two earlier
    // scheduled calls come before the tick, and nothing is added after the cancel.
    EXPECT_THAT(runner.steps, ElementsAre("tick", "once", "once", "tick", "tick", "tick"));
    EXPECT_FALSE(runner.is_pending(&Runner::tick));
}

TEST_F(Routines_, ThrownErrorEndsOnlyThatRoutine) {
    runner.start_routine(runner.IEFails());
    runner.start_routine(runner.IEWaits("fine", 0.05f));
    run(0.1f);
    EXPECT_EQ(callback_errors(), 1);
    EXPECT_THAT(runner.steps, ElementsAre("fine begins", "fine after 5"));
    reset_callback_errors();
}

struct Listener : Component {
    // Starts at -1 so that a message that never arrived cannot pass for a delivered number.
    int full = -1;
    int plain = 0;
    void FullItem(const Notification& n) { full = n.get_int("1"); }
    void stopAll() { ++plain; }
};

TEST_F(Routines_, BusDeliversOnceToEachSubscriberAndDropsDestroyedOnes) {
    Object& object = Object::create("listener");
    auto& listener = object.add<Listener>();
    Notifications::subscribe(listener, "FullItem", &Listener::FullItem);
    Notifications::subscribe(listener, "stopAll", &Listener::stopAll);
    // Subscribing the same handler twice must count once, which is why plain is 1 after one post.
    Notifications::subscribe(listener, "stopAll", &Listener::stopAll);
    Notifications::post("FullItem", {{"1", "3"}});
    Notifications::post("stopAll");
    EXPECT_EQ(listener.full, 3);
    EXPECT_EQ(listener.plain, 1);
    Object::destroy(object);
    frame();
    Notifications::post("stopAll");
    EXPECT_EQ(Notifications::subscribers("stopAll"), 0u);
}

struct Unsubscriber : Component {
    Listener* other = nullptr;
    void stopAll() { Notifications::unsubscribe(*other, "stopAll"); }
};

TEST_F(Routines_, SubscriberDroppedByAnEarlierHandlerOfTheSamePostHearsNothing) {
    auto& first = Object::create("first").add<Unsubscriber>();
    auto& second = Object::create("second").add<Listener>();
    first.other = &second;
    Notifications::subscribe(first, "stopAll", &Unsubscriber::stopAll);
    Notifications::subscribe(second, "stopAll", &Listener::stopAll);
    // Handlers run in the order of subscription, so first removes second while the post is still
    // being delivered.
    Notifications::post("stopAll");
    EXPECT_EQ(second.plain, 0);
}

}  // namespace
}  // namespace gb
