#pragma once
// Turns its object at a steady speed about one axis on every physics step while running; when stopped it can put
// the object back upright.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace gb {

enum class Axis { X = 0, Y = 1, Z = 2 };
// In a flat world both give the same turn; kept for the scenes that name one.
enum class RotationSpace { Self, World };

class Rotates : public Component {
public:
    bool ISROTATE = false;
    bool IsResetRotation = true;
    Axis axis = Axis::Z;
    RotationSpace rotationSpace = RotationSpace::Self;
    float speedRotate = -800;  // degrees per second
    glm::vec3 curRotationSpeed{0};
    float curSpeed = 0;  // kept for the scenes that set it; the turn uses speedRotate

    virtual void ChangeDirection() { speedRotate = -speedRotate; }
    virtual void SetSpeed(float degrees_per_second) { speedRotate = degrees_per_second; }
    virtual void ResetRotation();
    virtual void SetAxisRotate(Axis turn_about);
    void RunRotate() { ISROTATE = true; }
    void StopRotate() { ISROTATE = false; }

protected:
    void awake() override;
    void fixed_update() override;

private:
    glm::vec3 m_angles{0};
    glm::vec2 m_rest_scale{1};
};

}  // namespace gb
