/*
 * The start animation hands over to the idle loop when the skeleton raises the event named by
 * eventEndStart.
 */
#include "map/costumes/hero_animation.h"

#include "platform/anim/skeleton.h"

namespace gb {

void HeroAnimation::Event(const SkeletonEvent& event) {
    if (event.name == eventEndStart) SetIdle();
}

void HeroAnimation::SetStart() {
    DoResetAnimation(start, false);
}

void HeroAnimation::SetIdle() {
    DoResetAnimation(idle, true);
}

void HeroAnimation::SetHeroSkin(HeroSkins skin) {
    // A skin other than these two gets an index past the end and fails the check below.
    const size_t index = skin == HeroSkins::Normal ? 0 : skin == HeroSkins::Noel ? 1 : skins.size();
    if (index < skins.size() && !skins[index].empty()) SetSkin(skins[index]);
}

}  // namespace gb
