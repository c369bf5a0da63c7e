/*
 * Shrinks the area by half the camera's view on each side, which leaves the range its centre may
 * take.
 */
#include "ui/screen/camera_bounds_2d.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace gb {

void CameraBounds2D::Initialize(Camera& camera) {
    _camera = camera;
    CalculateBounds();
}

void CameraBounds2D::CalculateBounds() {
    if (!_camera) return;
    const float half_height = _camera->size;
    const float half_width = _camera->aspect() * half_height;
    const glm::vec2 centre = glm::vec2(object().position()) + offset;
    const glm::vec2 half_area = scaleBound / 2.0f;
    // An area 20 wide around x = 0 with a view 10 wide gives -5 to 5.
    maxXlimit = {centre.x - half_area.x + half_width, centre.x + half_area.x - half_width};
    maxYlimit = {centre.y - half_area.y + half_height, centre.y + half_area.y - half_height};
}

}  // namespace gb
