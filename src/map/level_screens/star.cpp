/*
 * Open starts two things that run apart: the pop-in tween, whose end brings the glow, and a
 * delayed call for the chime.
 */
#include "map/level_screens/star.h"

#include "platform/anim/tween_set.h"

namespace gb {

void Star::Open() {
    if (objEffect) objEffect->set_active(false);
    if (objStarOn) {
        objStarOn->set_active(true);
        if (auto* tweens = objStarOn->get<TweenSet>()) tweens->restart("Scale");
    }
    after(timeDelaySound, &Star::PlayStarSound);
}

void Star::Close() {
    // Drops a chime still waiting, so a star closed early stays silent.
    cancel(&Star::PlayStarSound);
    if (objEffect) objEffect->set_active(false);
    if (objStarOn) objStarOn->set_active(false);
}

void Star::_DoneOnStar() {
    if (objEffect) objEffect->set_active(true);
}

void Star::PlayStarSound() {
    PlaySound(clipOnStar);
}

}  // namespace gb
