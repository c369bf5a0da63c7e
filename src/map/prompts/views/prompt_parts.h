#pragma once
// What the prompts' views share: anchored rectangles on a popup's content and the scale-in of a panel.

#include <glm/vec2.hpp>

#include "platform/ui/rect_transform.h"

namespace gb {

class Object;
class TweenSet;

// A rectangle centred at `at` from the centre of its parent.
RectSpec centre_rect(glm::vec2 at, glm::vec2 size);
// "Open" pops the object in with an overshoot; "Close" shrinks it away.
TweenSet& pop_tweens(Object& object);
// Jack, breathing, standing at `at` from the centre of `parent`, scaled from his 400 px sheet.
void add_jack(Object& parent, glm::vec2 at, float scale, const char* animation = "idleNormal");

}  // namespace gb
