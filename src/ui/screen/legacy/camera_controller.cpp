/*
 * Each frame moves the camera towards the player one axis at a time, then clamps it so that its
 * view stays inside the box whose corners start works out. The clamp also runs while following is
 * off.
 */
#include "ui/screen/legacy/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace gb {

namespace {
// Closes a share of the gap: at rate 8 and 1/60 s, about 13%. The clamp to 1 stops a long frame
// from overshooting. Movement ends once the gap is within the margin, not at the target itself.
float follow(float at, float target, float margin, float rate) {
    if (std::abs(at - target) <= margin) return at;
    return at + (target - at) * std::clamp(rate * Time::delta, 0.0f, 1.0f);
}

// The lower bound first: where the box is smaller than the view, it wins.
float keep_within(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
}  // namespace

void CameraController::start() {
    m_following = true;
    player = Object::find_with_tag("Player");
    // Without a box the corners keep the values already set on the component.
    if (!bounds) return;
    const glm::vec2 centre = glm::vec2(bounds->object().position()) + bounds->offset();
    const glm::vec2 half = bounds->size() * bounds->object().lossy_scale() / 2.0f;
    min = glm::vec3(centre - half, 0);
    max = glm::vec3(centre + half, 0);
}

void CameraController::update() {
    glm::vec3 at = object().position();
    if (m_following && player) {
        const glm::vec3 target = player->position();
        at.x = follow(at.x, target.x, margin.x, smoothing.x);
        at.y = follow(at.y, target.y, margin.y, smoothing.y);
    }
    const Camera* main = Camera::main();
    // With no main camera the view counts as a point, and only the camera's position is kept
    // inside the box.
    const float half_height = main ? main->size : 0;
    const float half_width = half_height * Screen::aspect();
    at.x = keep_within(at.x, min.x + half_width, max.x - half_width);
    at.y = keep_within(at.y, min.y + half_height, max.y - half_height);
    object().set_position(at);
}

}  // namespace gb
