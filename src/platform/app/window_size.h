#pragma once
// The window's shape: portrait, between 3:4 and 9:21 (width over height). Sizes are pixels.

#include <glm/vec2.hpp>

namespace gb {

constexpr float kWidestAspect = 3.0f / 4;
constexpr float kNarrowestAspect = 9.0f / 21;

// The design size, scaled down to fit the desktop's usable area with a margin, never up.
glm::ivec2 fit_window(glm::ivec2 design, glm::ivec2 usable);
// The same height with the width brought into the held aspects.
glm::ivec2 hold_aspect(glm::ivec2 size);

}  // namespace gb
