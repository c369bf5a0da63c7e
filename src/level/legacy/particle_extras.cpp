/*
 * Plays single clips on request, and stays silent while sound is off or no SoundBase exists. Stop
 * also needs a non-empty popup list, as it takes the first entry.
 */
#include "level/legacy/particle_extras.h"

#include "data/variable_system.h"
#include "ui/audio/sound_base.h"

namespace gb {

void SoundParticle::Stop() {
    if (!VariableSystem::isSound || !SoundBase::Instance || SoundBase::Instance->popup.empty()) return;
    SoundBase::Instance->PlaySound(SoundBase::Instance->popup[0]);
}

void SoundParticle::Hit() {
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->hit_ball);
}

}  // namespace gb
