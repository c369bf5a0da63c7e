#pragma once
// What the pointer does to interface elements. A component takes part by also deriving from PointerHandler and
// naming the events it wants; an event goes to the nearest such component at or above the element that was hit,
// so a button's label passes its press to the button, and a drag that no button wants passes to a scroll view.

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/render/renderer.h"

namespace gb {

class Object;

namespace pointer {
enum Event : uint32_t {
    Enter = 1 << 0,
    Exit = 1 << 1,
    Down = 1 << 2,
    Up = 1 << 3,
    Click = 1 << 4,
    BeginDrag = 1 << 5,
    Drag = 1 << 6,
    EndDrag = 1 << 7,
    Scroll = 1 << 8,
};
}  // namespace pointer

struct PointerEvent {
    int pointer = 0;              // the touch id; the mouse is 0
    glm::vec2 position{0};        // screen pixels, top left origin
    glm::vec2 delta{0};           // screen pixels since the last frame
    glm::vec2 press_position{0};  // where the press began
    float scroll = 0;             // wheel notches, up positive
    View view;                    // how the screen maps to the world this frame
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The pointer::Event bits this handler takes.
    virtual uint32_t pointer_events() const = 0;

    virtual void on_pointer_enter(const PointerEvent&) {}
    virtual void on_pointer_exit(const PointerEvent&) {}
    virtual void on_pointer_down(const PointerEvent&) {}
    virtual void on_pointer_up(const PointerEvent&) {}
    virtual void on_pointer_click(const PointerEvent&) {}
    virtual void on_begin_drag(const PointerEvent&) {}
    virtual void on_drag(const PointerEvent&) {}
    virtual void on_end_drag(const PointerEvent&) {}
    virtual void on_scroll(const PointerEvent&) {}
};

}  // namespace gb
