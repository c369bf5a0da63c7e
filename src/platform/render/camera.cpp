/*
 * Maps between world, screen and viewport points for the cameras now enabled. Cameras join a
 * shared list when enabled and leave it when disabled, and main chooses from that list.
 * Conversions build their view anew from the object's position, size and the screen, so a moved or
 * zoomed camera takes effect at once.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/core/object.h"
#include "platform/render/screen.h"

namespace gb {

namespace {
constexpr float kDefaultSize = Screen::kDesignSize.y / Screen::kDesignPixelsPerUnit / 2;

std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}

View make_view(glm::vec2 centre, float half_height, glm::vec2 screen_size) {
    View view;
    view.screen_size = screen_size;
    // At 720 x 1280 with a half height of 6.4 this is 1280 / 12.8 = 100 pixels a unit, and half
    // the width is 3.6 units. Around the origin, world (1, 1) then lands on pixel (460, 540). The
    // screen's height and half_height must not be zero.
    view.pixels_per_unit = screen_size.y / (2 * half_height);
    const glm::vec2 half{half_height * screen_size.x / screen_size.y, half_height};
    view.world_min = centre - half;
    view.world_max = centre + half;
    const float k = view.pixels_per_unit;
    // Columns: x right and y down on the screen, origin at its top left.
    view.world_to_screen =
        glm::mat3(k, 0, 0, 0, -k, 0, screen_size.x / 2 - centre.x * k, screen_size.y / 2 + centre.y * k, 1);
    return view;
}
}  // namespace

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : cameras()) {
        if (camera->object().compare_tag("MainCamera")) return camera;
        // Kept only as the fallback; the search goes on, since a tagged camera may have been
        // enabled later.
        if (!first) first = camera;
    }
    return first;
}

void Camera::on_enable() {
    cameras().push_back(this);
}
void Camera::on_disable() {
    std::erase(cameras(), this);
}

float Camera::aspect() const {
    return Screen::aspect();
}

View Camera::view() const {
    return view(Screen::size());
}

View Camera::view(glm::vec2 screen_size) const {
    return make_view(glm::vec2(object().position()), size, screen_size);
}

View Camera::default_view(glm::vec2 screen_size) {
    return make_view({0, 0}, kDefaultSize, screen_size);
}

glm::vec2 Camera::world_to_screen(glm::vec2 world) const {
    return view().to_screen(world);
}

glm::vec2 Camera::screen_to_world(glm::vec2 screen) const {
    const View v = view();
    // The third coordinate of 1 lets the matrix's translation apply; with 0 the point would be
    // treated as a direction.
    return glm::vec2(glm::inverse(v.world_to_screen) * glm::vec3(screen, 1));
}

glm::vec2 Camera::world_to_viewport(glm::vec2 world) const {
    const View v = view();
    return (world - v.world_min) / (v.world_max - v.world_min);
}

glm::vec2 Camera::viewport_to_world(glm::vec2 viewport) const {
    const View v = view();
    return v.world_min + viewport * (v.world_max - v.world_min);
}

}  // namespace gb
