// Builds every piece of the screen kit on one screen, as a view would, and checks what a player would see: every
// picture found, every text fitting, every button reachable, and the motion that the pieces promise.

#include "ui/kit/kit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/app/headless_app.h"
#include "platform/input/input.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/raycaster.h"
#include "ui/kit/gallery.h"

namespace gb {
namespace {

// Builds kit pieces on a bare canvas, steps the headless app and reads back the interface lists,
// scales and sprites. Warnings and errors from the log are gathered along the way, and the tests
// that build pictures expect none. Taps go through the input feed, so they take the route of a
// real touch, and popup motions are started by hand on the panel's animator, as no form is there
// to do it.
struct Kit : ::testing::Test {
    HeadlessApp app;
    Object& canvas = make_canvas();
    std::vector<std::string> logged;

    Kit() {
        log::set_listener([this](log::Level level, std::string_view line) {
            if (level >= log::Level::Warning) logged.emplace_back(line);
        });
    }
    // The listener holds a pointer to this fixture, so it must be removed before the fixture goes,
    // or a later log line would write into a destroyed list.
    ~Kit() override { log::set_listener({}); }

    static Object& make_canvas() {
        Object& made = Object::create("Canvas");
        made.add<Canvas>();
        made.add<Raycaster>();
        return made;
    }
    // Turns seconds into frames at 60 a second and drops any part of a frame, so 0.5 s is 30
    // frames.
    void run(float seconds) { app.step(static_cast<int>(seconds * 60)); }
};

TEST_F(Kit, EveryPieceFindsItsPicturesFitsItsTextsAndCanBeTapped) {
    auto parts = kit::gallery(canvas);
    // The flag chooses the direction and the trigger starts the motion, so the flag is set first.
    parts.panel.get<Animator>()->set_bool("Is Show", true);
    parts.panel.get<Animator>()->set_trigger("Play");
    run(1);
    EXPECT_THAT(logged, ::testing::IsEmpty());
    for (const TextInfo& text : Interface::texts()) {
        EXPECT_FALSE(text.overflows) << text.text;
        EXPECT_THAT(text.missing_glyphs, ::testing::IsEmpty()) << text.text;
    }
    std::vector<std::string> roles;
    for (const ButtonInfo& b : Interface::buttons()) {
        roles.push_back(b.name);
        // The shorter side decides: a wide but flat button would still fail.
        EXPECT_GE(std::min(b.size.x, b.size.y), kit::style::kMinTouch) << b.name;
    }
    // The dim cover keeps taps from the counters behind the popup.
    EXPECT_THAT(roles, ::testing::UnorderedElementsAre("FormGallery/close", "FormGallery/play", "FormGallery/claim",
                                                       "FormGallery/tab/0", "FormGallery/tab/1"));
}

TEST_F(Kit, ButtonsSquashWhilePressedAndSpringBack) {
    auto made = kit::button(canvas, {.role = "Test/ok", .text = "OK"});
    int clicks = 0;
    made.button.on_click.add([&] { ++clicks; });
    run(0.1f);
    // The button was given no place of its own, and this point, the middle of a 720 by 1280
    // screen, has to fall on it for the press to register.
    Input::feed_press(0, {360, 640});
    run(0.2f);
    EXPECT_NEAR(made.button.object().local_scale().x, kit::style::kPressScale, 0.01f);
    // Released over the same point, so the press counts as one click.
    Input::feed_release(0, {360, 640});
    run(0.5f);
    EXPECT_NEAR(made.button.object().local_scale().x, 1, 0.01f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Kit, PopupOvershootsInAndDropsAway) {
    auto parts = kit::popup(canvas, {.name = "FormTest", .title = "Hello"});
    Animator& motion = *parts.panel.get<Animator>();
    motion.set_bool("Is Show", true);
    motion.set_trigger("Play");
    float largest = 0;
    // The overshoot is a brief peak, gone by the time the motion settles, so the scale is read
    // after each of the 30 frames and the largest is kept.
    for (int i = 0; i < 30; ++i) {
        app.step();
        largest = std::max(largest, parts.panel.local_scale().x);
    }
    EXPECT_GT(largest, 1.02f);
    EXPECT_NEAR(parts.panel.local_scale().x, 1, 0.01f);
    motion.set_bool("Is Show", false);
    motion.set_trigger("Play");
    run(0.5f);
    EXPECT_EQ(motion.current_state(0).name, "Hide");
    // The hidden frame rests clearly smaller than full size, which tells the drop from a popup
    // that merely changed state.
    EXPECT_LT(parts.panel.local_scale().x, 0.9f);
}

TEST_F(Kit, ToastRemovesItselfAfterItsTime) {
    Object& shown = kit::toast(canvas, "Not enough coins", 0.5f);
    // The reference turns false once the toast is destroyed, whereas the plain C++ reference would
    // dangle and must not be used after the run.
    Ref<Object> ref(shown);
    run(0.3f);
    EXPECT_TRUE(ref);
    // By now 1.3 s have passed against the toast's 0.5 s, which leaves room for a leaving motion.
    run(1.0f);
    EXPECT_FALSE(ref);
}

TEST_F(Kit, APictureReadWhenShownIsTakenWhenItsElementFirstShows) {
    Object& popup = kit::element(canvas, "Popup", {});
    popup.set_active(false);
    Image& shown_later = kit::picture(popup, "Island", {.picture = "kit/badge", .when_shown = true});
    run(0.1f);
    // The same picture on a visible element serves as the yardstick for the late one.
    Image& at_once = kit::picture(canvas, "Badge", {.picture = "kit/badge"});
    EXPECT_EQ(shown_later.sprite, nullptr);
    ASSERT_FALSE(Sprites::is_missing(at_once.sprite));
    popup.set_active(true);
    // No frame passes after the activation, so the sprite is taken within that call.
    EXPECT_EQ(shown_later.sprite, at_once.sprite);
    EXPECT_THAT(logged, ::testing::IsEmpty());
}

}  // namespace
}  // namespace gb
