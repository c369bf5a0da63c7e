#pragma once
// Turning an element about any axis, in a 2D world: about z it rotates; about x or y it is seen edge-on, so it
// squashes its height or width by the cosine of the angle, as a coin turning over does. Degrees.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace gb {

class Object;

// Shows the object turned by the angles from its rest scale.
void show_turned(Object& object, glm::vec3 degrees, glm::vec2 rest_scale);

}  // namespace gb
