/*
 * Chains the logo's two animations: the first plays once, and its named event comes back through
 * Event to DoneStart, which turns on the light and starts the looping one.
 */
#include "map/menu_decor/menu_logo.h"

#include "platform/anim/skeleton.h"
#include "platform/core/object.h"

namespace gb {

void MenuLogo::start() {
    // This build's logo is the one made for touch devices.
    if (LogoAndroid) LogoAndroid->set_active(true);
    if (LogoIOS) LogoIOS->set_active(false);
    if (anim) anim->SetStart();
}

void MenuLogo::DoneStart() {
    if (objLight) objLight->set_active(true);
    if (anim) anim->SetIdle();
}

void LogoAnimation::Event(const SkeletonEvent& event) {
    // Other events of the skeleton are ignored.
    if (event.name == eventEndStart && myParent) myParent->DoneStart();
}

void LogoAnimation::SetIdle() {
    SetAnimation(idle, true);
}

void LogoAnimation::SetStart() {
    SetAnimation(start, false);
}

}  // namespace gb
