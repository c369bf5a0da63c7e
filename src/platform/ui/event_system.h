#pragma once
// Turns this frame's touches and wheel into pointer events on interface elements, and tells Input whether the
// pointer is over the interface. Runs in the loop's Input stage, after the input state of the frame is made.
// A press that moves more than the drag threshold becomes a drag and no longer clicks.

#include <glm/vec2.hpp>

namespace gb {

class Object;

class EventSystem {
public:
    static constexpr float kDragThreshold = 10;  // screen pixels

    static void process();
    // The object under the pointer of the given id, if any.
    static Object* hovered(int pointer = 0);
    // Forgets every press, drag and hover (a scene change, a test).
    static void reset();
};

}  // namespace gb
