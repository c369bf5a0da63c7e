/*
 * Init resets the heart, pops it up and, when that tween completes, starts FlyToTarget, whose own
 * completion hides the object; Init shows it again the next time.
 */
#include "map/bottom_bar/ui_buy_live_done.h"

#include <string>

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

void UIBuyLiveDone::Init(int number) {
    if (!objHeart) return;
    objHeart->set_local_scale(0);
    objHeart->set_position(glm::vec3(0));
    object().set_active(true);
    if (txtNumber) txtNumber->set_text("+" + std::to_string(number));
    tween::scale(*objHeart, 1, kPopSeconds, {.ease = Ease::OutBack}).on_complete([self = Ref<UIBuyLiveDone>(*this)] {
        if (self) self->FlyToTarget();
    });
}

void UIBuyLiveDone::FlyToTarget() {
    if (!objHeart) return;
    // Only x and y of the target are used, with z at 0; without a target the heart shrinks where
    // it popped up.
    const glm::vec3 to = transTarget ? glm::vec3(glm::vec2(transTarget->position()), 0) : glm::vec3(0);
    tween::scale(*objHeart, kLandScale, moveDuration, {.ease = Ease::Linear});
    tween::move(*objHeart, to, moveDuration, {.ease = Ease::Linear}).on_complete([self = Ref<UIBuyLiveDone>(*this)] {
        if (self) self->object().set_active(false);
    });
}

}  // namespace gb
