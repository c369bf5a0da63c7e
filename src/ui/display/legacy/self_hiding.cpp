/*
 * Deactivates objects on one of three triggers: a timer, a skeleton event or a direct call.
 */
#include "ui/display/legacy/self_hiding.h"

#include "platform/anim/skeleton.h"
#include "platform/core/object.h"

namespace gb {

void AutoOffSceneObject::on_enable() {
    // Drops a Close still pending from an earlier showing: shown at 0 s and again at 1.5 s, the
    // object hides at 3.5 s, not at 2 s.
    cancel(&AutoOffSceneObject::Close);
    after(TimeToLive, &AutoOffSceneObject::Close);
}

void AutoOffSceneObject::Close() {
    object().set_active(false);
}

void AutoOffSceneObjectAnimation::on_enable() {
    SetAnim();
}

void AutoOffSceneObjectAnimation::SetAnim() {
    if (!anim.empty()) DoResetAnimation(anim, false);
}

void AutoOffSceneObjectAnimation::Event(const SkeletonEvent& event) {
    if (event.name == eventOff) object().set_active(false);
}

void SceneObjectHandler::DisableWhite() {
    object().set_active(false);
}

}  // namespace gb
