#pragma once
// An engine with an interface: input feeding the event system, a stand-in camera on a screen of a chosen size, and
// small builders for canvases and elements.

#include <cmath>

#include <glm/vec2.hpp>
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/interface.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/rect_transform.h"

namespace gb {

class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        // Input first: the interface reads the frame's touches.
        Loop::add_system(Loop::Stage::Input, "input", Input::begin_frame, {.first = true});
        Loop::add_system(Loop::Stage::Input, "interface events", EventSystem::process);
        Input::reset();
        EventSystem::reset();
        InterfaceView::set_source({});
        screen({720, 1280});
    }
    ~UiFixture() override { InterfaceView::set_screen_size({720, 1280}); }

    void screen(glm::vec2 size) { InterfaceView::set_screen_size(size); }

    static Object& canvas(const std::string& name, int order = 0, bool raycaster = true) {
        Object& o = Object::create(name);
        Canvas& c = o.add<Canvas>();
        c.order = order;
        if (raycaster) o.add<Raycaster>();
        return o;
    }
    static Object& element(Object& parent, const std::string& name, RectSpec spec = {}) {
        Object& o = Object::create(name, &parent);
        o.add<RectTransform>(spec);
        return o;
    }
    static Rect screen_rect(Object& o) { return o.get<RectTransform>()->screen_rect(InterfaceView::current()); }

    void press(glm::vec2 at) {
        Input::feed_press(0, at);
        frame();
    }
    void move(glm::vec2 at) {
        Input::feed_move(0, at);
        frame();
    }
    void release(glm::vec2 at) {
        Input::feed_release(0, at);
        frame();
    }
    void tap(glm::vec2 at) {
        press(at);
        release(at);
    }
};

// Screen rectangles compare to a tenth of a pixel.
MATCHER_P(NearRect, expected, "") {
    const Rect& r = arg;
    return std::abs(r.min.x - expected.min.x) < 0.1f && std::abs(r.min.y - expected.min.y) < 0.1f &&
           std::abs(r.size.x - expected.size.x) < 0.1f && std::abs(r.size.y - expected.size.y) < 0.1f;
}

}  // namespace gb
