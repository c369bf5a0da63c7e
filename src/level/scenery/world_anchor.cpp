/*
 * Late in each update, turns the target's position plus offset into a canvas position, or into a
 * world position when the object has no rectangle. ShiftInside corrects the canvas position near
 * an edge.
 */
#include "level/scenery/world_anchor.h"

#include <algorithm>

#include "level/mainscript.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace gb {

glm::vec2 WorldAnchor::ShiftInside(glm::vec2 at, glm::vec2 keep, glm::vec2 canvasSize) {
    glm::vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = (canvasSize[axis] - keep[axis]) / 2;
        if (keep[axis] <= 0 || room < 0) continue;
        // With a canvas 1000 wide and keep 200, room is 400: at 450 shifts by -50, while at 900
        // needs -500 but gets -200.
        shift[axis] = std::clamp(std::clamp(at[axis], -room, room) - at[axis], -keep[axis], keep[axis]);
    }
    return shift;
}

void WorldAnchor::late_update() {
    Camera* eye = Camera::main();
    auto* rect = get<RectTransform>();
    if (!target && !targetName.empty()) target = Object::find(targetName);
    // A named target not found yet leaves the element where it is; the lookup runs again next
    // time.
    if (!target && !targetName.empty()) return;
    const glm::vec3 world = (target ? target->position() : glm::vec3(0)) + glm::vec3(offset, 0);
    if (!rect) {
        object().set_position(glm::vec2(world));
        return;
    }
    if (!canvas || !eye) return;
    glm::vec2 at = mainscript::WorldToCanvasPosition(*canvas, *eye, world);
    if (const auto* area = canvas->get<RectTransform>(); area && (keepInside.x > 0 || keepInside.y > 0))
        at += ShiftInside(at, keepInside, area->size());
    rect->set_anchored_position(at);
}

}  // namespace gb
