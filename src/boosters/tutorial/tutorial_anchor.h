#pragma once
// Keeps a tutorial pointer (a mask's cut-out, an arrow) on what it points at: an interface element of any canvas
// or a board object, looked up again each time the pointer is shown, and followed while it shows. Without a
// target it waits off the screen.

#include <functional>

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace gb {

// The screen pixel (top left origin) at the centre of an interface element, or under a world object.
glm::vec2 tutorial_screen_point(const Object& target);
// Moves an interface element so that its pivot lies on the screen pixel; its parent must be an element.
void place_on_screen(Object& shown, glm::vec2 screen);

class TutorialAnchor : public Component {
public:
    Ref<Object> target;
    std::function<Ref<Object>()> find;  // when set, chooses the target each time the pointer shows
    glm::vec2 offset{0, 0};             // design pixels from the target, y up

    void Place();

protected:
    void on_enable() override;
    void late_update() override;
};

}  // namespace gb
