// A form's open and close as a player sees them: the dim cover, the frame's motion and how long a closing form
// stays up, with and without an animated controller.

#include "ui/forms/form_base.h"

#include <cmath>

#include <gmock/gmock.h>

#include "data/variable_system.h"
#include "form_fixture.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "ui/forms/form_registry.h"
#include "ui/forms/ui_controller.h"
#include "ui/forms/views/form_view.h"

namespace gb {
namespace {

// Drives a form through Open and Close and samples what shows after a chosen number of frames, at
// 60 frames to the second. The fixture builds a popup with the kit and puts a form without
// additions on it, so the base's behaviour is tested alone. Opening sets the dim at once and
// starts the frame's motion; closing runs over about 0.6 s, so most checks after Close must let
// frames pass first.
struct PlainForm : FormBase {};

struct Form : FormFixture {
    kit::PopupParts parts = kit::popup(canvas, {.name = "FormTest", .title = "Test"});
    FormBase& form = add_form<PlainForm>(parts);

    float dim() const { return parts.dim.color().a; }
    Animator& motion() const { return *parts.panel.get<Animator>(); }
};

// The root has no animator and no controller, so there is no motion to wait for. No frame is
// stepped, which shows that both calls finish their work before they return.
TEST_F(Form, WithoutAControllerOpensAndClosesWithinTheCall) {
    Object& root = Object::create("FormBare", &canvas);
    auto& bare = root.add<PlainForm>();
    bare.Open();
    EXPECT_TRUE(bare.isOpened);
    EXPECT_TRUE(root.active_self());
    bare.Close();
    EXPECT_FALSE(bare.isOpened);
    EXPECT_FALSE(root.active_self());
}

TEST_F(Form, OpensWithTheDimAndTheFrameShowing) {
    EXPECT_FALSE(parts.root.active_self());
    form.Open();
    // Read before any frame passes: the dim jumps to its full 180 and does not fade in.
    EXPECT_FLOAT_EQ(dim(), 180.0f / 255);
    seconds_pass(0.6f);
    EXPECT_TRUE(form.isOpened);
    EXPECT_EQ(motion().current_state().name, "Show");
    EXPECT_NEAR(parts.panel.local_scale().x, 1, 0.01f);
    EXPECT_THAT(open_form_classes(), ::testing::ElementsAre("FormTest"));
}

TEST_F(Form, ClosingFadesTheDimInStepsOfTenAndGoesAfterAboutSixTenths) {
    form.Open();
    seconds_pass(0.5f);
    form.Close();
    std::vector<int> alphas;
    int frames_to_first_step = 0, frames_open = 0;
    // Sixty single frames cover one second, well past the end of the close, and sampling each one
    // catches every step of the dim.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        const int alpha = static_cast<int>(std::lround(dim() * 255));
        if (alphas.empty() && alpha == 180) ++frames_to_first_step;
        // An alpha is kept only when it differs from the last one kept, so a step that lasts
        // several frames counts once. The starting 180 is left out.
        if (alpha != 180 && (alphas.empty() || alphas.back() != alpha)) alphas.push_back(alpha);
        if (form.isOpened) ++frames_open;
    }
    std::vector<int> expected;
    // Gives 170, 160 and so on down to 0, 18 values. A skipped or repeated step would break the
    // match.
    for (int a = 170; a >= 0; a -= 10) expected.push_back(a);
    EXPECT_EQ(alphas, expected);
    EXPECT_GE(frames_to_first_step, 2);  // 0.05 s
    // 0.6 s is 36 frames, and the tolerance allows 3 more or fewer.
    EXPECT_NEAR(frames_open / 60.0f, 0.6f, 0.05f);
    EXPECT_FALSE(parts.root.active_self());
    EXPECT_EQ(motion().current_state().name, "Idle");
}

TEST_F(Form, SoundOffStillClosesOnTime) {
    VariableSystem::isSound = false;
    form.Open();
    seconds_pass(0.5f);
    form.Close();
    seconds_pass(0.7f);
    // The switch is static and outlives the test, so it is put back before the checks.
    VariableSystem::isSound = true;
    EXPECT_FALSE(form.isOpened);
    EXPECT_FALSE(parts.root.active_self());
}

// A quick OK that reopens a form as it closes must leave it up.
TEST_F(Form, OpeningAgainWhileClosingCancelsTheClose) {
    form.Open();
    seconds_pass(0.5f);
    // Three moments of the close: 1 frame in, before the dim's first step; 18 frames in, halfway;
    // and 33 frames in, just before the form would go at about 36.
    for (float reopen_after : {0.02f, 0.3f, 0.55f}) {
        form.Close();
        seconds_pass(reopen_after);
        form.Open();
        // Longer than a whole close, so a close that was still pending would have hidden the form
        // by the time of the checks.
        seconds_pass(1.0f);
        EXPECT_TRUE(form.isOpened) << reopen_after;
        EXPECT_TRUE(parts.root.active_self()) << reopen_after;
        EXPECT_FLOAT_EQ(dim(), 180.0f / 255) << reopen_after;
        EXPECT_EQ(motion().current_state().name, "Show") << reopen_after;
        EXPECT_NEAR(parts.panel.local_scale().x, 1, 0.01f) << reopen_after;
    }
}

TEST_F(Form, TheCloseButtonClosesIt) {
    form.Open();
    seconds_pass(0.6f);
    ASSERT_TRUE(tap("FormTest/close"));
    seconds_pass(0.7f);
    EXPECT_FALSE(form.isOpened);
    EXPECT_THAT(open_form_classes(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace gb
