// The run's popup motion sets: a form built while they live takes the set of the screen's class, opens and closes
// with it as with its own, and a second holder of sets goes at once.

#include <gmock/gmock.h>

#include "../forms/form_fixture.h"
#include "platform/anim/animator.h"
#include "ui/forms/form_base.h"
#include "ui/forms/views/form_view.h"
#include "ui/screen/fix_resolution_canvas.h"
#include "ui/screen/popup_fitters.h"
#include "ui/screen/views/popup_motion_sets_view.h"

namespace gb {
namespace {

struct PlainForm : FormBase {};

struct MotionSets : FormFixture {
    MotionSets() { add_popup_motion_sets(); }

    // A form on a canvas fitted to a screen of the size.
    kit::PopupParts form_on(glm::ivec2 size) {
        app.resize(size);
        Object& fitted = make_canvas();
        fitted.add<FixResolutionCanvas>();
        auto parts = kit::popup(fitted, {.name = "FormTest", .title = "Test"});
        add_form<PlainForm>(parts);
        return parts;
    }
};

TEST_F(MotionSets, AFormTakesItsClassSetAndStillOpensAndCloses) {
    const AnimatorManager& sets = *AnimatorManager::current;
    const struct {
        glm::ivec2 size;
        const AnimatorController* set;
        float resting;
    } cases[] = {{{900, 1200}, sets.PopupSmall.get(), 0.9f},
                 {{720, 1280}, sets.PopupNormal.get(), 1.0f},
                 {{720, 1680}, sets.PopupLarge.get(), 1.0f}};
    for (const auto& c : cases) {
        const auto parts = form_on(c.size);
        auto& form = *parts.root.get<PlainForm>();
        EXPECT_EQ(parts.panel.get<Animator>()->controller(), c.set) << c.size.x << "x" << c.size.y;
        form.Open();
        seconds_pass(0.6f);
        EXPECT_EQ(parts.panel.get<Animator>()->current_state().name, "Show") << c.size.x << "x" << c.size.y;
        EXPECT_NEAR(parts.panel.local_scale().x, c.resting, 0.01f) << c.size.x << "x" << c.size.y;
        form.Close();
        seconds_pass(1);
        EXPECT_FALSE(form.isOpened) << c.size.x << "x" << c.size.y;
        EXPECT_FALSE(parts.root.active_self()) << c.size.x << "x" << c.size.y;
    }
}

// The first scene builds its forms before its canvas is fitted: a form that took another class's set then, and
// opens as its canvas's class arrives, still comes to rest in full view.
TEST_F(MotionSets, AFormBuiltBeforeItsCanvasIsFittedOpensFully) {
    form_on({900, 1200});  // the class of an earlier screen
    app.resize({720, 1280});
    Object& later = make_canvas();
    auto parts = kit::popup(later, {.name = "FormTest", .title = "Test"});
    auto& form = add_form<PlainForm>(parts);
    later.add<FixResolutionCanvas>();
    form.Open();
    seconds_pass(0.6f);
    EXPECT_EQ(parts.panel.get<Animator>()->controller(), AnimatorManager::current->PopupNormal.get());
    EXPECT_EQ(parts.panel.get<Animator>()->current_state().name, "Show");
    EXPECT_NEAR(parts.panel.local_scale().x, 1.0f, 0.01f);
}

// A second start in one process (the driver, a test) keeps the first sets, so forms already built stay on theirs.
TEST_F(MotionSets, ASecondStartKeepsTheFirstSets) {
    const Ref<AnimatorManager> first = AnimatorManager::current;
    const auto small = first->PopupSmall;
    add_popup_motion_sets();
    frames(1);
    EXPECT_EQ(AnimatorManager::current.get(), first.get());
    EXPECT_EQ(AnimatorManager::current->PopupSmall, small);
}

}  // namespace
}  // namespace gb
