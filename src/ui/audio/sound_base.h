#pragma once
// The audio hub: one kept object, reached through Instance, that owns the music, the ambience behind the menus,
// the prize-wheel music and the catalogue of named effect clips. Effects play only while VariableSystem::isSound
// is on; music plays at volume 0.5 while VariableSystem::isMusic is on, and switching music off or on changes
// volumes only, never stopping the track. Volume slides run in scaled game time on the hub's object.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class SoundBase : public Component {
public:
    static constexpr float kMusicVolume = 0.5f;

    static inline Ref<SoundBase> Instance;

    Ref<AudioSource> audioSound;  // the one effect source of PlaySound
    Ref<Object> objContainer;     // carries the music source; its first child carries the ambience
    Ref<AudioSource> audioLuckyWheel;
    std::vector<AudioClip> audiomenu, audioInGame, audioWins;

    // The named effects.
    AudioClip click_ok, ui_select, click_cancel, pop_score, hit_ball, hit_wall, spark, preWin_boss, win_pop,
        Panda_celeb, preOver_boss, Panda_lose, gameOver_pop, scoringStar, scoring, change, pop_preOuOfMove,
        Purchasecomplete, curentPurchase, ballExplode, ready, Itemfree_filled, Itemfree_tapped, ball_finish,
        ball_finish_exp, targetFree, ObstacleCollide, Obstaclecrack, OpenGate, UnlockChain, ColliderChain, ColliderIron,
        Randchange, holo_emty, Error, Warning, Pandawin, warninglop, Vs1, VS2, Searching, loseSound, audioYeah,
        waterclips, moveOutEndgame, jackYeah, rebornSound;
    // Effect lists that their players index.
    std::vector<AudioClip> soundItem, combo, popup, pushBall, Chatsound, clipscharSad;

    // The music source on objContainer: looping, made at volume 1 on first use.
    AudioSource& musicAudioSource();

    // One hub effect at a time: a new one cuts the one before.
    void PlaySound(const AudioClip& clip);
    void PlaySoundClick() { PlaySound(click_ok); }
    // An effect that overlaps whatever else plays, on the hub's own source; the screen kit's clicks and chimes.
    void PlayOneShot(const AudioClip& clip, float volume = 1);

    void playmusicmenu();
    void PlayMusicInGame();
    // Slides the music towards target while changing to clip.
    void PlayMusicChange(float target, AudioClip clip);
    void PlayMusicLuckyWheel();
    void TurnOffMusicLuckyWheel();
    void Replaymusic();
    void stopmusic();
    void ReplaySound() {}
    // The music source holds one of the in-level tracks, compared by name.
    bool CheckAudio() const;

protected:
    void awake() override;
    void on_destroy() override;

private:
    Routine IEPlayMusicChange(float target, AudioClip clip);
    Routine IELowerVolume(float target);
    Routine IERaiseVolume(float target);
    AudioSource* ambience() const;
    static bool in_level();

    Ref<AudioSource> m_musicAudioSource;
};

}  // namespace gb
