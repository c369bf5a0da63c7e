/*
 * Sends hand-made SDL events through an EventPump and checks what the game sees of them: touches,
 * keys, wheel, pause calls and the wish to close. Input events become readable after
 * Input::begin_frame, so the tests send first, then begin a frame, then look. Window sizing is
 * tested at the end as plain arithmetic.
 */
#include "platform/app/event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/app/window_size.h"
#include "platform/input/input.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

struct Pauses : Component {
    std::vector<bool> seen;
    void on_application_pause(bool paused) override { seen.push_back(paused); }
};

// Input is static state, so it is reset on both sides of a test.
struct EventPumpTest : EngineFixture {
    EventPump pump;
    static constexpr glm::vec2 kWindow{400, 800};
    EventPumpTest() { Input::reset(); }
    ~EventPumpTest() override { Input::reset(); }

    void send(SDL_Event event) { pump.handle(event, kWindow); }
    // A nonzero which tells the pump where the event came from: SDL marks mouse events it makes up
    // from touches with SDL_TOUCH_MOUSEID.
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{.type = type};
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
        send(e);
    }
    // SDL gives finger positions as fractions of the window, so (0.5, 0.25) in the 400 x 800
    // window is (200, 200).
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{.type = type};
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        send(e);
    }
    void key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
        SDL_Event e{.type = type};
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        send(e);
    }
    void window(Uint8 what) {
        SDL_Event e{.type = SDL_WINDOWEVENT};
        e.window.event = what;
        send(e);
    }
};

// SDL's finger ids, such as 71, are mapped to small ones starting at 1. Id 0 stays with the mouse:
// after its release the next finger still gets 1. The list is in order of arrival, so that finger
// comes after the older touch 2.
TEST_F(EventPumpTest, TheMouseIsTouchZeroAndFingersAreTheirOwnTouches) {
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    mouse(SDL_MOUSEBUTTONDOWN, 99, 99, SDL_TOUCH_MOUSEID);  // SDL's copy of a finger
    finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 72, 0.25f, 0.5f);
    Input::begin_frame();
    ASSERT_EQ(Input::touch_count(), 3);
    EXPECT_EQ(Input::touches()[0].id, 0);
    EXPECT_EQ(Input::touches()[0].position, glm::vec2(10, 20));
    EXPECT_EQ(Input::touches()[1].id, 1);
    EXPECT_EQ(Input::touches()[1].position, glm::vec2(200, 200));
    EXPECT_EQ(Input::touches()[2].id, 2);
    EXPECT_TRUE(Input::pointer_down());

    mouse(SDL_MOUSEBUTTONUP, 12, 24);
    finger(SDL_FINGERUP, 71, 0.5f, 0.25f);
    Input::begin_frame();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);  // still listed in the frame of its release
    EXPECT_TRUE(Input::pointer_up());
    Input::begin_frame();
    // A new finger takes the lowest free id, so a pinch is touches 1 and 2 again.
    finger(SDL_FINGERDOWN, 73, 0.1f, 0.1f);
    Input::begin_frame();
    ASSERT_EQ(Input::touch_count(), 2);
    EXPECT_EQ(Input::touches()[1].id, 1);
}

TEST_F(EventPumpTest, KeysByNameWithoutTheTabOfAltTab) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    // With Alt held both the press and the release of Tab are dropped, so the game sees neither
    // half.
    key(SDL_KEYDOWN, SDLK_TAB, KMOD_LALT);
    key(SDL_KEYUP, SDLK_TAB, KMOD_LALT);
    Input::begin_frame();
    EXPECT_TRUE(Input::key_down("Escape"));
    EXPECT_FALSE(Input::key_down("Tab"));
    EXPECT_FALSE(Input::key_up("Tab"));
    // Focus goes elsewhere with Escape held: it is let go rather than stuck.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    Input::begin_frame();
    EXPECT_TRUE(Input::key_up("Escape"));
    EXPECT_FALSE(Input::key_held("Escape"));
}

// A pause call needs a change of state: only the first restore after minimising reports false.
TEST_F(EventPumpTest, MinimisingIsTheBackgroundAndLosingFocusIsNot) {
    auto& pauses = Object::create("game").add<Pauses>();
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(pauses.seen.empty());
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED);  // a restore from maximised is no return
    EXPECT_EQ(pauses.seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(pump.closing());
    window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(pump.closing());
}

TEST_F(EventPumpTest, TheWheelReadsATenthANotch) {
    SDL_Event e{.type = SDL_MOUSEWHEEL};
    e.wheel.preciseY = 2;
    send(e);
    Input::begin_frame();
    EXPECT_FLOAT_EQ(Input::wheel(), 0.2f);
}

TEST(WindowSize, FitsTheDesktopAndHoldsPortraitShapes) {
    // The height is held to nine tenths of the desktop: 1080 * 0.9 = 972, and 972 * 720 / 1280
    // rounds to 547. On 1600 the limit is 1440, so 1280 fits as it is.
    EXPECT_EQ(fit_window({720, 1280}, {1920, 1080}), glm::ivec2(547, 972));
    EXPECT_EQ(fit_window({720, 1280}, {2560, 1600}), glm::ivec2(720, 1280));  // never enlarged
    // The height is kept and the width is held between 3:7 and 3:4 of it: 800 * 3 / 4 = 600 and
    // 840 * 3 / 7 = 360. A width of 500 at 800 lies between and stays.
    EXPECT_EQ(hold_aspect({800, 800}), glm::ivec2(600, 800));
    EXPECT_EQ(hold_aspect({100, 840}), glm::ivec2(360, 840));
    EXPECT_EQ(hold_aspect({500, 800}), glm::ivec2(500, 800));
}

}  // namespace
}  // namespace gb
