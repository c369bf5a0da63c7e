#pragma once
// Clips the drawing of its subtree to the element's rectangle (its screen bounds when turned), and keeps the
// pointer from reaching what lies outside it.

#include "platform/core/component.h"

namespace gb {

class RectMask : public Component {};

}  // namespace gb
