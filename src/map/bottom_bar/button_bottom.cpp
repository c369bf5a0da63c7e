/*
 * Each button runs two separate tweens, one for its scale and one for its anchored position, so
 * Open and Close can give each its own delay, length and easing.
 */
#include "map/bottom_bar/button_bottom.h"

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace gb {

void ButtonBottom::awake() {
    if (!myRect) myRect = Ref<RectTransform>(object().get<RectTransform>());
}

void ButtonBottom::Open() {
    tween::scale(object(), scale, durationScaleOn, {.delay = delayOpen, .ease = Ease::OutBack});
    MoveTo(target, durationMoveTarget, {.delay = delayMoveTarget, .ease = Ease::OutQuad});
}

void ButtonBottom::Close() {
    tween::scale(object(), scaleOff, durationScaleOff, {.delay = delayClose, .ease = Ease::InBack});
    MoveTo(origin, durationMoveOrigin, {.delay = delayMoveOrigin, .ease = Ease::Linear});
}

void ButtonBottom::MoveTo(glm::vec2 to, float seconds, TweenOptions options) {
    if (!myRect) return;
    // The earlier move is stopped first, so that a Close during an Open does not leave two tweens
    // writing the position.
    m_move.kill();
    m_move = tween::value(
        object(), myRect->anchored_position(), to, seconds,
        [rect = myRect](glm::vec2 at) {
            if (rect) rect->set_anchored_position(at);
        },
        options);
}

}  // namespace gb
