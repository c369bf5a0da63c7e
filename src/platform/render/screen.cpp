/*
 * Asks the current device on each call; the floor of 1 x 1 keeps aspect from dividing by zero.
 */
#include "platform/render/screen.h"

#include <glm/common.hpp>

#include "platform/render/graphics_device.h"

namespace gb {

glm::ivec2 Screen::size() {
    return glm::max(Graphics::device().output_size(), glm::ivec2(1, 1));
}

float Screen::aspect() {
    const glm::vec2 s = size();
    return s.x / s.y;
}

}  // namespace gb
