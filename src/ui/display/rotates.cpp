/*
 * Adds up angles on physics steps and shows them through show_turned; once stopped, the same step
 * can set the object upright.
 */
#include "ui/display/rotates.h"

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "ui/display/axis_turn.h"

namespace gb {

void Rotates::awake() {
    m_rest_scale = object().local_scale();
    m_angles.z = object().local_rotation();
}

void Rotates::SetAxisRotate(Axis turn_about) {
    curRotationSpeed = {turn_about == Axis::X ? speedRotate : 0, turn_about == Axis::Y ? speedRotate : 0,
                        turn_about == Axis::Z ? speedRotate : 0};
}

void Rotates::ResetRotation() {
    object().set_local_rotation(0);
    // A turn about z leaves the scale alone, so it is restored just when x or y may have squashed
    // it.
    if (m_angles.x != 0 || m_angles.y != 0) object().set_local_scale(m_rest_scale);
    m_angles = glm::vec3(0);
}

void Rotates::fixed_update() {
    if (ISROTATE) {
        SetAxisRotate(axis);
        // At -800 degrees a second a step of 0.02 s turns it by -16 degrees.
        m_angles += curRotationSpeed * Time::fixed_delta;
        show_turned(object(), m_angles, m_rest_scale);
    } else if (IsResetRotation) {
        // Repeats on every step while stopped, holding the rotation at 0 rather than at the
        // authored angle.
        ResetRotation();
    }
}

}  // namespace gb
