/*
 * Starts the looping idle or the one-shot run by its configured name.
 */
#include "level/dice_ball_animation.h"

namespace gb {

void DiceBallAnimation::Idle() {
    if (!strIdle.empty()) SetAnimation(strIdle, true);
}

void DiceBallAnimation::SetRun() {
    if (!strRun.empty()) SetAnimation(strRun, false);
}

}  // namespace gb
