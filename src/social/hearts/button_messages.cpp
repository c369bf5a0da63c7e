/*
 * Shows the map's messages button with an endless swing and switches its badge. Quieting it stops
 * the swing and hides the badge but leaves the button on screen.
 */
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "social/form_message.h"

namespace gb {

namespace {
constexpr float kSwingSeconds = 1.2f;
constexpr float kSwingDegrees = 12;
}  // namespace

void ButtonMessages::Init(bool isNotifyActive) {
    Open();
    if (myAnim) {
        // Init may run again on a swinging button, so the old loop ends and the angle returns to 0
        // first; otherwise loops would pile up and start from a tilted pose.
        tween::kill(*myAnim);
        myAnim->set_local_rotation(0);
        tween::punch_rotation(*myAnim, kSwingDegrees, kSwingSeconds, {}, {.loops = -1});
    }
    SetNotifyActive(isNotifyActive);
}

void ButtonMessages::Open() {
    object().set_active(true);
}

void ButtonMessages::Close() {
    object().set_active(false);
}

void ButtonMessages::SetNotifyActive(bool state) {
    if (objNotify) objNotify->set_active(state);
}

void ButtonMessages::OffNotify() {
    SetNotifyActive(false);
    if (myAnim) tween::kill(*myAnim);
}

}  // namespace gb
