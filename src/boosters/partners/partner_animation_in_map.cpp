/*
 * Mirrors a partner's figure by negating one axis of its local scale, and loops its caged or freed
 * animation, leaving the current one when the wanted name is empty.
 */
#include "boosters/partners/partner_animation_in_map.h"

#include "platform/core/object.h"

namespace gb {

void PartnerAnimationInMap::FlipX() {
    const glm::vec2 scale = object().local_scale();
    object().set_local_scale({-scale.x, scale.y});
}

void PartnerAnimationInMap::FlipY() {
    const glm::vec2 scale = object().local_scale();
    object().set_local_scale({scale.x, -scale.y});
}

void PartnerAnimationInMap::SetClose() {
    if (!Close.empty()) SetAnimation(Close, true);
}

void PartnerAnimationInMap::SetOpen() {
    if (!Open.empty()) SetAnimation(Open, true);
}

}  // namespace gb
