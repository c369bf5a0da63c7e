#pragma once
// Lets the pointer reach the graphics of the canvas on the same object. A canvas without one is only drawn; a
// nested canvas needs its own, since graphics belong to their nearest canvas.

#include "platform/core/component.h"

namespace gb {

class Raycaster : public Component {};

}  // namespace gb
