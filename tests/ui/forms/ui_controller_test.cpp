// The controller of a popup's motion: when its events come, what a second Show does, and the wait objects.

#include "ui/forms/ui_controller.h"

#include <gmock/gmock.h>

#include "form_fixture.h"
#include "platform/anim/animator.h"
#include "ui/forms/ui_controller_state_machine.h"
#include "ui/kit/popup.h"

namespace gb {
namespace {

// Counts the show and hide events of a controller while its popup motion plays, is interrupted, or
// is absent. The fixture's content starts inactive with the popup's graph on its animator, and the
// controller's events raise two counters. Tests call Show or Hide, or activate the object, then
// step frames and compare the counters with the controller's own state. The last tests wait on the
// motion from a routine in a separate object.
struct Controller : FormFixture {
    Object& content = make_content();
    UIController& controller = *content.get<UIController>();
    int shown = 0, hidden = 0;

    // Runs while the fixture's members are still being initialised, before the counters get their
    // zeros. The handlers only capture the fixture here, and the object is inactive from the
    // start, so no event is raised until a test asks for one.
    Object& make_content() {
        Object& made = Object::create("Content", &canvas);
        made.set_active(false);
        auto graph = kit::popup_motion();
        watch_popup_states(*graph);
        made.add<Animator>().set_controller(graph);
        auto& added = made.add<UIController>();
        added.onShow().add([this] { ++shown; });
        added.onHide().add([this] { ++hidden; });
        return made;
    }
};

TEST_F(Controller, RaisesShowOnceAtTheEndOfTheMotionAndHideDisablesTheObject) {
    controller.Show();
    EXPECT_TRUE(content.active_self());
    // Five frames are about 0.08 s, which leaves the motion still under way.
    frames(5);
    EXPECT_TRUE(controller.isPlaying());
    EXPECT_EQ(shown, 0);
    seconds_pass(1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(controller.isPlaying());
    controller.Hide();
    seconds_pass(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(content.active_self());
}

TEST_F(Controller, ShowingAShownControllerRaisesTheEventAgainOnlyWhenIdle) {
    controller.Show();
    frames(3);
    controller.Show();  // still moving: nothing
    seconds_pass(1);
    EXPECT_EQ(shown, 1);
    controller.Show();  // at rest: the event again, without replaying
    // No frame passes after the call, so the event is raised inside Show itself.
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(controller.isPlaying());
}

TEST_F(Controller, OneShotCallbacksRunOnce) {
    int once = 0;
    controller.Show([&] { ++once; });
    seconds_pass(1);
    controller.Show();
    EXPECT_EQ(once, 1);
    // The second Show raises the lasting handler again, while the callback handed to the first
    // Show has been used up.
    EXPECT_EQ(shown, 2);
}

TEST_F(Controller, ActivatingTheObjectDirectlyShowsIt) {
    content.set_active(true);
    seconds_pass(1);
    EXPECT_TRUE(controller.isShow());
    EXPECT_EQ(shown, 1);
}

// Both events add to the same counter, so it reads 1 after Show and 2 after Hide. No frame is
// stepped between the calls and the checks.
TEST_F(Controller, WithoutAGraphShowsAndHidesAtOnce) {
    Object& bare = Object::create("Bare", &canvas);
    bare.set_active(false);
    auto& plain = bare.add<UIController>();
    int ends = 0;
    plain.onShow().add([&] { ++ends; });
    plain.onHide().add([&] { ++ends; });
    plain.Show();
    EXPECT_TRUE(plain.isShow());
    EXPECT_EQ(ends, 1);
    plain.Hide();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(bare.active_self());
}

struct Waiter : Component {
    Ref<UIController> controller;
    bool resumed = false;
    Routine IEWait() {
        // The wait object is a local of the routine, so it lives on in the routine's frame while
        // the routine is suspended.
        auto wait = controller->ShowAsync();
        co_await wait_for(wait);
        resumed = true;
    }
};

TEST_F(Controller, ARoutineWaitsForTheMotion) {
    auto& waiter = Object::create("Waiter").add<Waiter>();
    waiter.controller = controller;
    waiter.start_routine(waiter.IEWait());
    frames(5);
    EXPECT_FALSE(waiter.resumed);
    seconds_pass(1);
    EXPECT_TRUE(waiter.resumed);
}

// The controller goes while the routine is suspended on it. The wait then throws inside the
// routine, so the line that sets the flag is not reached and the error is counted and logged.
TEST_F(Controller, AWaitOnADestroyedControllerFailsInTheRoutine) {
    auto& waiter = Object::create("Waiter").add<Waiter>();
    waiter.controller = controller;
    waiter.start_routine(waiter.IEWait());
    Object::destroy(content);
    frames(3);
    EXPECT_FALSE(waiter.resumed);
    EXPECT_EQ(callback_errors(), 1);
    EXPECT_THAT(logged(), ::testing::Contains(::testing::HasSubstr("is be destroy, you can't keep waiting.")));
    // The one error was expected, so the count is cleared before the test ends.
    reset_callback_errors();
}

}  // namespace
}  // namespace gb
