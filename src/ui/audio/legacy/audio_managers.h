#pragma once
// A single-instance music and effect player of the toolkit, with its own switches saved as integers under "music"
// and "sound" (1 when missing). The game's audio goes through SoundBase; this one is kept for scenes that carry it.

#include <mutex>
#include <string>

#include <glm/vec3.hpp>

#include "platform/audio/audio_source.h"
#include "ui/tools/singleton.h"

namespace gb {

class AudioManagers : public Singleton<AudioManagers> {
public:
    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kSoundKey = "sound";

    std::string tempAudio;        // template of the pooled effect sources
    Ref<AudioSource> music;       // looping
    Ref<AudioSource> audioShort;  // one-shots
    float MusicVolume = 1;

    virtual void CreateKeys();
    virtual void PauseMusic();
    virtual void UnPauseMusic();
    virtual bool CheckSound() const;
    virtual bool CheckMusic() const;
    virtual void SetOnOffMusic(bool isOn);
    virtual void SetOnOffSound(bool isOn);

    // Restarts music with clip unless it is already playing; no clip resumes the current one when stopped.
    void PlayMusic(const AudioClip& clip);
    void StopMusic();
    void SetMusicVolumes(float volume);
    void StateVolumes();
    void PlayAudioShort(const AudioClip& clip, float volume);
    // After delay, a pooled copy of tempAudio under parent at position plays the clip and goes back when done.
    void PlayAudioShort(const AudioClip& clip, float volume, float delay, Object* parent, glm::vec3 position);

protected:
    void awake() override;
    void update() override { StateVolumes(); }

private:
    Routine IEPlayAudioShort(AudioClip clip, float volume, float delay, Ref<Object> parent, glm::vec3 position);
    static bool switched_on(const char* key);
    static inline std::recursive_mutex s_lock;
};

}  // namespace gb
