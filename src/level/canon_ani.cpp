/*
 * Runs a cannon's shot as a chain: rotate_ball turns the overlay, the end of the turn calls change
 * for the sound and the boom animation, and skeleton events return through OnEvent to fire the
 * parent bubble and choose the next animation. fire_on carries the on or off state from one call
 * to the next.
 */
#include "level/canon_ani.h"

#include "bubble/ball.h"
#include "data/variable_system.h"
#include "platform/anim/tween.h"
#include "platform/scene.h"
#include "ui/audio/sound_base.h"

namespace gb {

void canon_ani::awake() {
    if (canon_fire) fire_on = true;
    if (!skeletonAnimation) skeletonAnimation = object().get<SkeletonAnimation>();
    if (skeletonAnimation) skeletonAnimation->skeleton().subscribe(*this, &canon_ani::OnEvent);
}

void canon_ani::rotate_ball(float angle) {
    // With canon_fire false the calls alternate: the first switches on, the second turns and
    // fires, "shooted" switches off, and the third switches on again.
    if (!fire_on) {
        fire_on = true;
        if (skeletonAnimation) skeletonAnimation->skeleton().set_animation(0, canon_on, true);
        return;
    }
    // The turn ends about 0.6 s later, delay included, so the callback tests its reference in case
    // the cannon has gone.
    tween::rotate(object(), angle, kTurnSeconds, {.delay = kTurnDelay}).on_complete([self = Ref<canon_ani>(this)] {
        if (self) self->change();
    });
}

void canon_ani::change() {
    if (VariableSystem::isSound && SoundBase::Instance)
        SoundBase::Instance->PlaySound(SoundBase::Instance->ball_finish);
    if (skeletonAnimation) skeletonAnimation->skeleton().set_animation(0, canon_boom, false);
}

void canon_ani::OnEvent(const SkeletonEvent& event) {
    if (event.name == "shooted") {
        if (canon_fire) {
            if (skeletonAnimation) skeletonAnimation->skeleton().set_animation(0, canon_on, true);
        } else {
            if (skeletonAnimation) skeletonAnimation->skeleton().set_animation(0, canon_off, true);
            fire_on = false;
        }
    } else if (event.name == "shooting") {
        // The ball sits on the parent object, so an overlay without one fires nothing.
        if (Object* parent = object().parent())
            if (ball* bubble = parent->get<ball>()) bubble->Shootingball();
    }
}

}  // namespace gb
