/*
 * Projects a turn about three axes onto a flat object, as one rotation and a scale.
 */
#include "ui/display/axis_turn.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/object.h"

namespace gb {

void show_turned(Object& object, glm::vec3 degrees, glm::vec2 rest_scale) {
    object.set_local_rotation(degrees.z);
    // Starts from rest_scale, not the current scale, so repeated calls do not compound; 60 degrees
    // about y halves the width, 180 mirrors it.
    object.set_local_scale(
        {rest_scale.x * std::cos(glm::radians(degrees.y)), rest_scale.y * std::cos(glm::radians(degrees.x))});
}

}  // namespace gb
