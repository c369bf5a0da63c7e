/*
 * Moves its own rectangle left on each update, leaving y as it is.
 */
#include "map/menu_decor/scrolling_fog.h"

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace gb {

float ScrollingFog::Step(float x, float seconds) const {
    // With the default bounds, a move to -747 returns 784, dropping the overshoot.
    const float moved = x - seconds * timeFactor * speed;
    return moved < -outScreenx ? offsetX : moved;
}

void ScrollingFog::update() {
    auto* rect = object().get<RectTransform>();
    if (!rect) return;
    glm::vec2 at = rect->anchored_position();
    at.x = Step(at.x, Time::delta);
    rect->set_anchored_position(at);
}

}  // namespace gb
