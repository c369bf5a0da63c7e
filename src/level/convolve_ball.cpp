/*
 * Runs a vine visual's short sequence, the opening at once and the idle after a delay, and
 * detaches the visual before destroying it.
 */
#include "level/convolve_ball.h"

#include "level/convolve_animation.h"
#include "platform/core/object.h"

namespace gb {

void ConvolveBall::awake() {
    if (!myAnimation) myAnimation = object().get_in_children<ConvolveAnimation>(true);
}

void ConvolveBall::Open() {
    if (!object().active_in_hierarchy() || !myAnimation) return;
    myAnimation->SetOpen();
    // Drops an earlier pending idle so it cannot cut this opening short.
    cancel_all_calls();
    after(kOpenSeconds, [animation = myAnimation] {
        if (animation) animation->SetIdle();
    });
}

void ConvolveBall::DestroyThis() {
    if (!object().active_in_hierarchy()) return;
    cancel_all_calls();
    object().set_parent(nullptr, false);
    Object::destroy(object());
}

}  // namespace gb
