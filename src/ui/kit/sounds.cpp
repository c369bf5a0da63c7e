#include "ui/kit/sounds.h"

#include "platform/audio/audio.h"
#include "ui/audio/sound_base.h"

namespace gb::kit {

// Through the audio hub, the one path of effects, which also minds the sound switch. Before the hub exists
// (a screen built on its own, as in the kit's gallery) there is nothing to hear.
void play_sound(const char* clip) {
    if (!clip || !SoundBase::Instance) return;
    SoundBase::Instance->PlayOneShot(Audio::clip(clip));
}

}  // namespace gb::kit
