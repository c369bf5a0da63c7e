/*
 * Runs the base class's start step, then schedules SetAnim, which does nothing while Anim is
 * empty.
 */
#include "ui/display/legacy/auto_run_animation_skeleton.h"

namespace gb {

void AutoRunAnimationSkeleton::start() {
    SetupAnimationCanvas::start();
    after(timeDelay, &AutoRunAnimationSkeleton::SetAnim);
}

void AutoRunAnimationSkeleton::SetAnim() {
    if (!Anim.empty()) DoResetAnimation(Anim, isLoop);
}

}  // namespace gb
