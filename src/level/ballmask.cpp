#include "level/ballmask.h"

#include "platform/anim/skeleton_animation.h"
#include "platform/core/object.h"

namespace gb {

// The view may hand the skeleton in after the component was added, so the events are taken at the first frame.
void ballmask::start() {
    if (!skeletonAnimation) skeletonAnimation = get<SkeletonAnimation>();
    if (skeletonAnimation && skeletonAnimation->valid())
        skeletonAnimation->skeleton().subscribe(*this, &ballmask::OnEvent);
}

void ballmask::changeState() {
    if (stateOn) {
        Play(Mask_Change_Off, false);
        stateOn = false;
    } else {
        Play(Mask_Change_On, false);
        stateOn = true;
    }
}

void ballmask::OnEvent(const SkeletonEvent& event) {
    if (event.name == "end_change") Rest();
}

void ballmask::Rest() {
    Play(stateOn ? Mask_on : Mask_off, true);
}

void ballmask::Play(const std::string& name, bool loop) {
    if (skeletonAnimation && skeletonAnimation->valid() && !name.empty())
        skeletonAnimation->skeleton().set_animation(0, name, loop);
}

}  // namespace gb
