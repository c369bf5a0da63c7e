#pragma once
// A headless game screen with one canvas, for building forms as their views do and tapping them.

#include <string>

#include "platform/app/headless_app.h"
#include "platform/input/input.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface.h"
#include "platform/ui/raycaster.h"

namespace gb {

class FormFixture : public EngineFixture {
protected:
    HeadlessApp app;
    Object& canvas = make_canvas();

    static Object& make_canvas() {
        Object& made = Object::create("Canvas");
        made.add<Canvas>();
        made.add<Raycaster>();
        return made;
    }
    void frames(int n) { app.step(n); }
    void seconds_pass(float s) { app.step(static_cast<int>(s * 60 + 0.5f)); }

    // A real press and release on the button with the role, as a player's tap; false when none would reach it.
    bool tap(const std::string& role) {
        for (const ButtonInfo& b : Interface::buttons()) {
            if (b.name != role) continue;
            Input::feed_press(0, b.centre);
            app.step();
            Input::feed_release(0, b.centre);
            app.step();
            return true;
        }
        return false;
    }
};

}  // namespace gb
