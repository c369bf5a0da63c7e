#pragma once
// A music player with its own switch, saved under "_musicMode" as "True" or "False". No scene uses it.

#include <functional>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace gb {

class MusicService : public Component {
public:
    static constexpr const char* kModeKey = "_musicMode";

    // Raised when the music is switched on, before it resumes.
    std::function<void()> EnsureMusicIsPlaying;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    void PlayMusic(const AudioClip& clip, bool loop);
    bool IsPlaying(const AudioClip& clip);
    // Stops and clears when clip is what plays, or when no clip is given.
    void StopMusic(const AudioClip& clip = {});
    void StopMusicAll();
    void Pause(bool paused);
    void PauseMusic() { Pause(true); }
    void UnPauseMusic();
    void SetVolume(float volume);

private:
    AudioSource& source();
    Ref<AudioSource> m_source;
};

}  // namespace gb
