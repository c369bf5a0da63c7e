/*
 * Plays one looping music source and short effects, either at once on a shared source or later on
 * a pooled copy. The music methods read the saved switch each time they are called, so the
 * preference is the only record of it. They share one lock, which must be recursive because
 * SetOnOffMusic calls other locking methods while holding it.
 */
#include "ui/audio/legacy/audio_managers.h"

#include <algorithm>

#include "platform/core/templates.h"
#include "platform/prefs/prefs.h"

namespace gb {

void AudioManagers::awake() {
    // An instance that Register turns down leaves the saved switches alone.
    if (!Register()) return;
    CreateKeys();
}

void AudioManagers::CreateKeys() {
    for (const char* key : {kMusicKey, kSoundKey})
        if (!Prefs::has(key)) Prefs::set_int(key, 1);
}

bool AudioManagers::switched_on(const char* key) {
    // A missing key reads as off, which is why CreateKeys writes 1 for each missing one at start.
    return Prefs::has(key) && Prefs::get_int(key) > 0;
}

bool AudioManagers::CheckSound() const {
    return switched_on(kSoundKey);
}

bool AudioManagers::CheckMusic() const {
    return switched_on(kMusicKey);
}

void AudioManagers::SetOnOffMusic(bool isOn) {
    std::lock_guard guard(s_lock);
    // Saved before the calls below, since UnPauseMusic and StopMusic both read this key.
    Prefs::set_int(kMusicKey, isOn ? 1 : 0);
    if (isOn)
        UnPauseMusic();
    else
        StopMusic();
}

void AudioManagers::SetOnOffSound(bool isOn) {
    std::lock_guard guard(s_lock);
    Prefs::set_int(kSoundKey, isOn ? 1 : 0);
}

void AudioManagers::PlayMusic(const AudioClip& clip) {
    std::lock_guard guard(s_lock);
    if (!music || Prefs::get_int(kMusicKey) == 0) return;
    if (!clip) {
        // Paused music is left paused here; only music that is neither playing nor paused is
        // started.
        if (!music->is_playing() && !music->is_paused()) music->play();
        return;
    }
    if (music->clip == clip && music->is_playing()) return;
    music->clip = clip;
    music->loop = true;
    music->play();
}

void AudioManagers::StopMusic() {
    std::lock_guard guard(s_lock);
    // With the switch off it stops the source even when it is not playing, which also ends paused
    // music.
    if (music && (music->is_playing() || Prefs::get_int(kMusicKey) == 0)) music->stop();
}

void AudioManagers::PauseMusic() {
    std::lock_guard guard(s_lock);
    if (music && Prefs::get_int(kMusicKey) != 0) music->pause();
}

void AudioManagers::UnPauseMusic() {
    std::lock_guard guard(s_lock);
    if (music && Prefs::get_int(kMusicKey) != 0) music->unpause();
}

void AudioManagers::SetMusicVolumes(float volume) {
    // Only stored here; the next update hands it to the source through StateVolumes.
    MusicVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioManagers::StateVolumes() {
    if (music) music->set_volume(MusicVolume);
}

void AudioManagers::PlayAudioShort(const AudioClip& clip, float volume) {
    if (audioShort) audioShort->play_one_shot(clip, volume);
}

void AudioManagers::PlayAudioShort(const AudioClip& clip, float volume, float delay, Object* parent,
                                   glm::vec3 position) {
    start_routine(IEPlayAudioShort(clip, volume, delay, parent, position));
}

// The clip is taken by value and the parent as a Ref because the routine outlives the call that
// started it.
Routine AudioManagers::IEPlayAudioShort(AudioClip clip, float volume, float delay, Ref<Object> parent,
                                        glm::vec3 position) {
    co_await seconds(delay);
    Ref<Object> copy = Pool::spawn(tempAudio, parent.get());
    copy->set_position(position);
    AudioSource* source = copy->get<AudioSource>();
    if (!source) {
        Pool::despawn(*copy);
        co_return;
    }
    source->set_volume(volume);
    source->clip = clip;
    source->loop = false;
    source->play();
    co_await seconds(clip.length());
    // The copy may be gone after the wait for the clip's length, so it is tested before it goes
    // back to the pool.
    if (copy) Pool::despawn(*copy);
}

}  // namespace gb
