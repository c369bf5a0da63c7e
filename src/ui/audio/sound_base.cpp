/*
 * Runs the game's sound from one hub: single effects, one-shots, and music for the menu, the
 * levels and the lucky wheel. The music source is made at first use on objContainer, whose first
 * child carries the sea ambience. Changes of screen mostly turn volumes up or down while the
 * sources keep running, so a track has to be started by playmusicmenu or PlayMusicInGame before
 * Replaymusic can bring it back.
 */
#include "ui/audio/sound_base.h"

#include "data/variable_system.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/system/random.h"
#include "ui/tools/core_utils.h"
#include "ui/tools/kq_utils.h"

namespace gb {

namespace {
constexpr const char* kLevelScene = "gameNew";

// A track for the mood, not the play: drawn from the cosmetic stream.
const AudioClip& any_of(const std::vector<AudioClip>& tracks) {
    // The list must not be empty, as at() would then throw for whatever index is drawn.
    return tracks.at(static_cast<size_t>(Random::cosmetic().range(0, static_cast<int>(tracks.size()))));
}
}  // namespace

void SoundBase::awake() {
    // The first hub stays; a later one switches itself off and is destroyed without touching
    // Instance.
    if (Instance && Instance.get() != this) {
        object().set_active(false);
        Object::destroy(object());
        return;
    }
    Instance = this;
    object().keep();
}

void SoundBase::on_destroy() {
    // A duplicate is destroyed too, and must not clear the reference to the hub that stays.
    if (Instance.get() == this) Instance.reset();
}

AudioSource& SoundBase::musicAudioSource() {
    if (!m_musicAudioSource) {
        m_musicAudioSource = KQUtils::AddIfMissing<AudioSource>(*objContainer);
        m_musicAudioSource->loop = true;
        m_musicAudioSource->set_volume(1);
    }
    return *m_musicAudioSource;
}

AudioSource* SoundBase::ambience() const {
    if (!objContainer || objContainer->child_count() == 0) return nullptr;
    // Found by position, so the ambience has to remain the first child of objContainer.
    return objContainer->child(0).get<AudioSource>();
}

bool SoundBase::in_level() {
    return Scenes::active().name() == kLevelScene;
}

void SoundBase::PlaySound(const AudioClip& clip) {
    if (!audioSound || !VariableSystem::isSound) return;
    // One channel: a new clip cuts off the one before. PlayOneShot is for sounds that may overlap.
    audioSound->stop();
    audioSound->clip = clip;
    audioSound->play();
}

void SoundBase::PlayOneShot(const AudioClip& clip, float volume) {
    if (!VariableSystem::isSound) return;
    if (auto* own = get<AudioSource>()) own->play_one_shot(clip, volume);
}

void SoundBase::playmusicmenu() {
    if (!VariableSystem::isMusic) return;
    AudioSource& music = musicAudioSource();
    music.set_volume(kMusicVolume);
    music.loop = true;
    music.clip = any_of(audiomenu);
    music.play();
    if (AudioSource* sea = ambience()) {
        sea->set_volume(1);
        sea->play();
    }
}

void SoundBase::PlayMusicInGame() {
    if (!VariableSystem::isMusic) return;
    PlayMusicChange(kMusicVolume, any_of(audioInGame));
    // Only silenced, not stopped; playmusicmenu turns it up again.
    if (AudioSource* sea = ambience()) sea->set_volume(0);
}

void SoundBase::PlayMusicChange(float target, AudioClip clip) {
    start_routine(IEPlayMusicChange(target, std::move(clip)));
}

// Starts the lowering slide, swaps the clip 0.01 s later without waiting for that slide to end,
// then starts the raising one. Coming from the wheel, where the music is at 0, only the raising
// slide has work to do.
Routine SoundBase::IEPlayMusicChange(float target, AudioClip clip) {
    co_await seconds(0.01f);
    start_routine(IELowerVolume(target));
    co_await seconds(0.01f);
    AudioSource& music = musicAudioSource();
    music.clip = clip;
    music.play();
    start_routine(IERaiseVolume(target));
}

// The two slides may overlap; each stops at its first failing check, so the volume ends within a step of target.
Routine SoundBase::IELowerVolume(float target) {
    while (musicAudioSource().volume() > target) {
        musicAudioSource().set_volume(musicAudioSource().volume() - 0.1f);
        co_await seconds(0.02f);
    }
}

Routine SoundBase::IERaiseVolume(float target) {
    // Moves by 0.1 every 0.02 s and may pass the target: from 0 towards 0.45 it goes 0.1, 0.2,
    // 0.3, 0.4 and ends at 0.5.
    while (musicAudioSource().volume() < target) {
        musicAudioSource().set_volume(musicAudioSource().volume() + 0.1f);
        co_await seconds(0.02f);
    }
}

void SoundBase::PlayMusicLuckyWheel() {
    if (!VariableSystem::isMusic) return;
    if (audioLuckyWheel) {
        audioLuckyWheel->set_volume(kMusicVolume);
        audioLuckyWheel->play();
    }
    // The track runs on unheard, so TurnOffMusicLuckyWheel needs only to restore the volume.
    musicAudioSource().set_volume(0);
}

void SoundBase::TurnOffMusicLuckyWheel() {
    if (!VariableSystem::isMusic) return;
    // The wheel keeps running, silent, so that reopening it needs no restart.
    if (audioLuckyWheel) audioLuckyWheel->set_volume(0);
    musicAudioSource().set_volume(kMusicVolume);
}

void SoundBase::Replaymusic() {
    if (!VariableSystem::isMusic) return;
    musicAudioSource().set_volume(kMusicVolume);
    // In a level the ambience stays at the 0 that PlayMusicInGame gave it.
    if (AudioSource* sea = ambience(); sea && !in_level()) sea->set_volume(1);
}

void SoundBase::stopmusic() {
    // Mutes without testing isMusic, so it also works when the setting has already been switched
    // off.
    musicAudioSource().set_volume(0);
    if (AudioSource* sea = ambience(); sea && !in_level()) sea->set_volume(0);
}

bool SoundBase::CheckAudio() const {
    // Reads the field directly, so that asking does not create the source; with no source or no
    // clip the answer is false.
    if (!m_musicAudioSource || !m_musicAudioSource->clip) return false;
    return CoreUtils::CheckAudioClip(m_musicAudioSource->clip, audioInGame);
}

}  // namespace gb
