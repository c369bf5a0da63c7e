/*
 * Opens the vines on a bubble and later takes them off. Open plays the growth and schedules the
 * idle sway; DestroyThis spawns the burst, clears isVinesExplode on the parent bubble, cancels the
 * schedule and destroys the object. Both return at once on an inactive object.
 */
#include "level/vines_ball.h"

#include "bubble/ball.h"
#include "level/mainscript.h"
#include "level/vines_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/templates.h"

namespace gb {

void VinesBall::awake() {
    if (!myAnimation) myAnimation = object().get_in_children<VinesAnimation>(true);
}

void VinesBall::Open() {
    if (!object().active_in_hierarchy()) return;
    if (Object* parent = object().parent()) myParent = parent->get<ball>();
    if (!myAnimation) return;
    myAnimation->SetOpen();
    // Drops an idle switch left by an earlier Open, so that reopening within half a second still
    // gets the full opening time.
    cancel_all_calls();
    after(kOpenSeconds, [animation = myAnimation] {
        if (animation) animation->SetIdle();
    });
}

void VinesBall::DestroyThis() {
    if (!object().active_in_hierarchy()) return;
    SpawnEffect();
    if (!myParent)
        if (Object* parent = object().parent()) myParent = parent->get<ball>();
    if (myParent) myParent->isVinesExplode = false;
    cancel_all_calls();
    object().set_parent(nullptr, false);
    Object::destroy(object());
}

void VinesBall::SpawnEffect() {
    if (removalEffect.empty() || !Templates::exists(removalEffect)) return;
    auto* level = mainscript::Instance.get();
    Object& effect = Pool::spawn(removalEffect, level ? level->EffectParent() : nullptr);
    effect.set_position(object().position());
    effect.set_local_scale(1.0f);
    effect.set_active(true);
    if (auto* sound = effect.get_in_children<AudioSource>(true)) sound->play();
    // The clean-up routine runs on the level, because DestroyThis destroys this object right after
    // the burst.
    if (level) level->start_routine(level->DelaydestroyPop(effect, kEffectSeconds));
}

}  // namespace gb
