/*
 * Plays one clip at a time on a source that is added to its own object at first use. The saved
 * switch is read afresh whenever it is needed; it decides whether PlayMusic starts anything, and
 * SetEnabled pauses or resumes to match it.
 */
#include "ui/audio/legacy/music_service.h"

#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "ui/tools/core_utils.h"

namespace gb {

AudioSource& MusicService::source() {
    if (!m_source) {
        m_source = object().add<AudioSource>();
        m_source->loop = true;
        m_source->set_volume(1);
    }
    return *m_source;
}

bool MusicService::Enabled() const {
    // A missing key counts as on, so music plays until it is first switched off.
    return !Prefs::has(kModeKey) || CoreUtils::IsBool(Prefs::get_text(kModeKey));
}

void MusicService::SetEnabled(bool enabled) {
    Prefs::set_text(kModeKey, enabled ? "True" : "False");
    if (!enabled) {
        source().pause();
        return;
    }
    if (EnsureMusicIsPlaying) EnsureMusicIsPlaying();
    // Read again because the callback above can change the switch.
    if (Enabled()) UnPauseMusic();
}

void MusicService::PlayMusic(const AudioClip& clip, bool loop) {
    if (!Enabled() || IsPlaying(clip)) return;
    source().clip = clip;
    source().loop = loop;
    source().set_volume(1);
    source().play();
}

bool MusicService::IsPlaying(const AudioClip& clip) {
    return source().clip == clip && source().is_playing();
}

void MusicService::StopMusic(const AudioClip& clip) {
    // A given clip that is not the one playing is ignored, so a caller cannot stop another's
    // music.
    if (clip && !IsPlaying(clip)) return;
    source().stop();
    source().clip = {};
}

void MusicService::StopMusicAll() {
    // Keeps the clip, unlike StopMusic, so UnPauseMusic can start it again.
    source().stop();
}

void MusicService::Pause(bool paused) {
    if (paused)
        source().pause();
    else
        source().unpause();
}

void MusicService::UnPauseMusic() {
    if (!source().clip) return;
    if (source().is_paused())
        source().unpause();
    else if (!source().is_playing())
        source().play();
}

void MusicService::SetVolume(float volume) {
    source().set_volume(volume);
}

}  // namespace gb
