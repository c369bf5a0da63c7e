/*
 * Picks clip and looping for each step; an empty name starts no animation.
 */
#include "ui/rewards/animation_gift_box.h"

namespace gb {

void AnimationGiftBox::SetIdle() {
    if (!animIdle.empty()) SetAnimation(animIdle, true);
}

void AnimationGiftBox::SetOpened() {
    if (!animOpened.empty()) SetAnimation(animOpened, false);
}

}  // namespace gb
