/*
 * Goes from the jump straight to the attack animation and applies the yellow item at the attack
 * event, with three effects lit along the way and put out together in EndAttack.
 */
#include "boosters/partners/golden_arthur.h"

#include "data/boost_type.h"
#include "platform/audio/audio_source.h"

namespace gb {

void GoldenArthur::Active() {
    ParnerBase::Active();
    CountMission(2, 1, 2);
    SetSound(audioEffect.get(), windEffect);
    SetSound(theAudio.get(), jump);
}

void GoldenArthur::EndJump() {
    if (effTrident) effTrident->set_active(true);
    SetAni(animAttack, false);
}

void GoldenArthur::Attack() {
    SetSound(theAudio.get(), attack);
    SetSound(audioEffect.get(), charge);
    if (effBeam) effBeam->set_active(true);
    if (effEndBeam) effEndBeam->set_active(true);
    ApplyItem(BoostType::YellowBallBoost);
}

void GoldenArthur::EndAttack() {
    // The base call must stay: it plays the finishing animation and clears the cover.
    ParnerBase::EndAttack();
    for (Ref<Object>* effect : {&effTrident, &effBeam, &effEndBeam})
        if (*effect) (*effect)->set_active(false);
}

}  // namespace gb
