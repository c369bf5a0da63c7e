/*
 * Skips the charging step, going from the jump straight to the attack animation, and lets a tween
 * carry the item: Attack starts the flight and Arrived applies the item when it completes.
 */
#include "boosters/partners/curly_alga.h"

#include "data/boost_type.h"
#include "platform/anim/tween.h"
#include "platform/audio/audio_source.h"

namespace gb {

void CurlyAlga::Active() {
    ParnerBase::Active();
    CountMission(5, 2, 3);
    SetSound(audioEffect.get(), wingEffect);
    SetSound(theAudio.get(), appear);
}

void CurlyAlga::EndJump() {
    SetSound(theAudio.get(), smile);
    SetAni(animAttack, false);
    if (effHandCurly) effHandCurly->set_active(true);
}

void CurlyAlga::Attack() {
    // With no flying object there is nothing to wait for, so the item lands at once, without
    // sounds or gun effect.
    if (!effFly) return ApplyItem(BoostType::GreenBallBoost);
    if (posStartFly) effFly->set_position(posStartFly->position());
    effFly->set_local_scale(1);
    effFly->set_active(true);
    if (effGun) effGun->set_active(true);
    SetSound(theAudio.get(), skilling);
    SetSound(audioEffect.get(), spellEffect);
    tween::move_local(*effFly, LoadedSlotIn(*effFly), kFlySeconds, {.ease = Ease::Linear}).on_complete([this] {
        Arrived();
    });
}

void CurlyAlga::Arrived() {
    // Reached only from the tween in Attack, which has already checked effFly.
    effFly->set_local_position(glm::vec3(0));
    effFly->set_active(false);
    ApplyItem(BoostType::GreenBallBoost);
}

void CurlyAlga::EndFinish() {
    if (effHandCurly) effHandCurly->set_active(false);
    if (effGun) effGun->set_active(false);
    ParnerBase::EndFinish();
}

}  // namespace gb
