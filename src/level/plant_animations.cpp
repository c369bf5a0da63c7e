// The plant's and the vines' skeletons.
#include "level/convolve_animation.h"
#include "level/vines_animation.h"

namespace gb {

// An empty name does nothing, so a skeleton without an idle keeps its current animation; SetOpen
// follows the same rule.
void ConvolveAnimation::SetIdle() {
    if (!strIdle.empty()) SetAnimation(strIdle, true);
}

void ConvolveAnimation::SetOpen() {
    if (!strOpen.empty()) SetAnimation(strOpen, false);
}

void VinesAnimation::SetIdle() {
    if (!strIdle.empty()) SetAnimation(strIdle, true);
}

// Passes false where SetIdle passes true.
void VinesAnimation::SetOpen() {
    if (!strOpen.empty()) SetAnimation(strOpen, false);
}

}  // namespace gb
