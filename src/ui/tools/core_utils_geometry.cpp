// Angles and positions of CoreUtils. Degrees throughout; the angle from one object to another is measured from the
// second axis of the plane towards the first and comes out negated, as the older screens expect.

#include <cmath>

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "ui/tools/core_utils.h"

namespace gb {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kReferenceWidth = 800, kReferenceHeight = 480;

float negated_turn(float first, float second) {
    float angle = std::atan2(first, second) * kDegreesPerRadian;
    if (angle < 0) angle += 360;
    if (angle > 360) angle -= 360;
    return -angle;
}
}  // namespace

float CoreUtils::GetYInVectorIntoTwoPoint(glm::vec2 a, glm::vec2 b, float x) {
    const float k = (a.y - b.y) / (a.x - b.x);
    return a.y - k * a.x + k * x;
}

float CoreUtils::GetZangleFromTwoPosition(const Object* fromTrans, const Object* toTrans) {
    if (!fromTrans || !toTrans) return 0;
    const glm::vec3 from = fromTrans->position(), to = toTrans->position();
    return negated_turn(to.x - from.x, to.y - from.y);
}

float CoreUtils::GetYangleFromTwoPosition(const Object* fromTrans, const Object* toTrans) {
    if (!fromTrans || !toTrans) return 0;
    const glm::vec3 from = fromTrans->position(), to = toTrans->position();
    return negated_turn(to.x - from.x, to.z - from.z);
}

float CoreUtils::GetAngleFromTwoPosition(const Object* fromTrans, const Object* toTrans, AXIS axisMove) {
    switch (axisMove) {
        case AXIS::X_AND_Z: return GetYangleFromTwoPosition(fromTrans, toTrans);
        case AXIS::X_AND_Y: return GetZangleFromTwoPosition(fromTrans, toTrans);
    }
    return 0;
}

float CoreUtils::Get360Angle(float angle) {
    while (angle < 0) angle += 360;
    while (angle > 360) angle -= 360;
    return angle;
}

float CoreUtils::Get2DRotationToward(glm::vec2 targetPos, glm::vec2 fromPos) {
    return std::atan2(targetPos.y - fromPos.y, targetPos.x - fromPos.x) * 57.295776f;
}

glm::vec2 CoreUtils::WorldToCanvasPosition(const RectTransform& canvas, const Camera& camera, glm::vec3 position) {
    const glm::vec2 v = camera.world_to_viewport(glm::vec2(position));
    const glm::vec2 size = canvas.size(), pivot = canvas.pivot();
    return {v.x * size.x - size.x * pivot.x, v.y * size.y - size.y * pivot.y};
}

float CoreUtils::ResizeWidth(float width) {
    return width * static_cast<float>(Screen::width()) / kReferenceWidth;
}

float CoreUtils::ResizeHeight(float height) {
    return height * static_cast<float>(Screen::height()) / kReferenceHeight;
}

}  // namespace gb
