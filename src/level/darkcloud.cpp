#include "level/darkcloud.h"

#include "platform/anim/skeleton_animation.h"
#include "platform/core/object.h"

namespace gb {

// The view may hand the skeleton in after the component was added, so the events are taken at the first frame.
void darkcloud::start() {
    if (!skeletonAnimation) skeletonAnimation = get<SkeletonAnimation>();
    if (skeletonAnimation && skeletonAnimation->valid())
        skeletonAnimation->skeleton().subscribe(*this, &darkcloud::OnEvent);
}

void darkcloud::changeState() {
    if (stateOn) {
        Play(Bigcloud ? Force_off_big : Force_off, false);
        stateOn = false;
    } else {
        Play(Bigcloud ? Force_big : Force, false);
        stateOn = true;
    }
}

// A cloud that has just switched off rests in its off look, not the on one.
void darkcloud::Idle() {
    if (stateOn)
        Play(Bigcloud ? Idle_on_big : Idle_on, true);
    else
        Play(Bigcloud ? Idle_off_big : Idle_off, true);
}

void darkcloud::OnEvent(const SkeletonEvent& event) {
    if (event.name == "end_force") Idle();
}

void darkcloud::Play(const std::string& name, bool loop) {
    if (skeletonAnimation && skeletonAnimation->valid() && !name.empty())
        skeletonAnimation->skeleton().set_animation(0, name, loop);
}

}  // namespace gb
