/*
 * Plays a balloon's burst on a pooled object: `Init` sets skin, pose and flag anew, since the
 * object may have burst before, and `EndDie` returns it to the pool.
 */
#include "level/balloon_die.h"

#include "platform/anim/skeleton.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"

namespace gb {

void BalloonDie::Init(BallColor kind) {
    color = kind;
    SetBallSkin();
    IsEndDie = false;
    if (Skeleton* s = skeleton()) {
        s->set_to_setup_pose();
        s->set_animation(0, dieAnimation, false);
    }
}

void BalloonDie::SetBallSkin() {
    const std::string* skins[] = {&skinBlue, &skinGreen, &skinRed, &skinYellow, &skinPink, &skinViolet};
    // Kind 136 gives 2, the red skin.
    const int at = to_int(color) - to_int(BallColor::balloon_blue);
    if (at >= 0 && at < 6) SetSkin(*skins[at]);
}

void BalloonDie::EndDie() {
    DestroyThis();
}

void BalloonDie::DestroyThis() {
    // An object already inactive or being destroyed is not despawned again.
    if (!object().destroying() && object().active_self()) Pool::despawn(object());
}

}  // namespace gb
