#pragma once
// Poseidon, the hero that the dragon bubble summons: he rises behind a cover with the music hushed, charges for
// timeChangeAttackAnim seconds, strikes, and timeActiveball seconds after his "attack" event the board flashes
// white and he leaves. His act runs on its own timers and never touches the level state: the bubble's own routine
// holds the level and clears the board.

#include <string>

#include "boosters/i_partner.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace gb {

class Animator;
class AudioSource;
class CircleFade;
class SkeletonGraphic;
class ball;
struct SkeletonEvent;

class GodSea : public Component, public IPartner {
public:
    static constexpr float kMaskShown = -0.3f;
    static constexpr float kMusicBack = 0.5f;
    static constexpr float kFinishSoundWait = 1.1f;

    Ref<CircleFade> mask;
    float timeChangeAttackAnim = 1.5f;  // from the start of charging to the attack
    float timeActiveball = 0.4f;        // from the "attack" event to the white flash
    float fillAmount = 0;
    float amountShow = 0.1f;
    Ref<SkeletonGraphic> skeletonAnimation;
    Ref<Object> effHandL, effHandR, effCharging;
    Ref<Object> imgEffWhite;  // the glow at the attack
    Ref<Animator> imgWhite;   // the white flash, state "imgWhite"
    Ref<AudioSource> theAudio, audioEffect;
    std::vector<AudioClip> lstClips;
    Ref<ball> balls;  // the dragon bubble that summoned him
    AudioClip godSea_appear, godSea_voice, godSea_thunder_effect, godSea_attack, godSea_charge_effect, godSea_end,
        godSea_finish;

    void set_ballPartner(Ref<ball> value) override { balls = value; }
    Ref<ball> ballPartner() const override { return balls; }
    const std::string& animAppear() const override { return kAppear; }
    const std::string& animAttack() const override { return kAttack; }
    const std::string& animCharging() const override { return kCharging; }
    const std::string& animFinish() const override { return kFinish; }

    // Marks Poseidon in use, shows his mask, silences the music and plays his appearance.
    void Active() override;
    void UpdateFillAmount(float amount) override;
    void ShowMask() override;
    void Attack() override;
    void Charging() override;
    void Finish() override;
    void HandleEvent(const SkeletonEvent& e);
    void ActiveBall();
    Routine DelaySetsoundEffect();

protected:
    void start() override;

private:
    static inline const std::string kAppear = "ani_appear", kAttack = "ani_attack1", kCharging = "ani_tu2",
                                    kFinish = "animFinish";
    void SetAni(const std::string& anim, bool loop);
    static void SetSound(AudioSource* audio, const AudioClip& clip);
    static void SetMusicVolume(float volume);
};

}  // namespace gb
