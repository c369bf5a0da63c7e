#pragma once
// Static effect helpers with a switch of their own that nothing changes. No scene uses them.

#include "platform/audio/audio_source.h"

namespace gb {

struct SoundManager {
    static inline bool isSound = true;

    // Plays a source that is not already playing.
    static void PlaySound(AudioSource* source) {
        if (isSound && source && !source->is_playing()) source->play();
    }
    static void PlaySoundNew(AudioSource* source, const AudioClip& clip) { PlaySoundCheckPlay(source, clip); }
    static void PlaySoundCheckPlay(AudioSource* source, const AudioClip& clip) {
        if (!isSound || !source) return;
        source->stop();
        source->clip = clip;
        source->play();
    }
};

}  // namespace gb
