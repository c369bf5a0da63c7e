/*
 * Chooses between one bang and a repeating crackle by the object's name, with both ending in
 * play_own.
 */
#include "ui/audio/legacy/effectsound.h"

#include "data/variable_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/system/random.h"

namespace gb {

namespace {
constexpr float kFirstBurst = 1, kBurstEvery = 0.3f, kLateMin = 0.3f, kLateMax = 0.7f;
}

void effectsound::on_enable() {
    if (object().name() == kBangName) play_own();
    if (object().name() == kCrackleName) repeat(kFirstBurst, kBurstEvery, &effectsound::playSound);
}

void effectsound::playSound() {
    start_routine(IEPlayLate(Random::cosmetic().range(kLateMin, kLateMax)));
}

Routine effectsound::IEPlayLate(float delay) {
    co_await seconds(delay);
    play_own();
}

void effectsound::play_own() {
    // Tested when the sound is due, so switching sound off also silences bursts still waiting in
    // IEPlayLate.
    if (!VariableSystem::isSound) return;
    if (auto* source = get<AudioSource>()) source->play();
}

}  // namespace gb
