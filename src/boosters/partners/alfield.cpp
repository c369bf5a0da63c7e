/*
 * Chains the charging and attack animations on the skeleton's events and applies the red item at
 * the attack event itself, with no flight to wait for.
 */
#include "boosters/partners/alfield.h"

#include "data/boost_type.h"
#include "platform/audio/audio_source.h"

namespace gb {

void Alfield::Active() {
    ParnerBase::Active();
    CountMission(5, 0, 1);
}

void Alfield::EndJump() {
    SetAni(animCharging, false);
    if (effLight) effLight->set_active(true);
}

void Alfield::EndCharging() {
    SetAni(animAttack, false);
}

void Alfield::Attack() {
    if (effLight) effLight->set_active(false);
    SetSound(audioEffect.get(), kaboom);
    ApplyItem(BoostType::RedBallBoost);
}

void Alfield::EndFinish() {
    // Play is handed back before the closing sound starts.
    ParnerBase::EndFinish();
    SetSound(audioEffect.get(), end);
}

}  // namespace gb
