/*
 * Runs the act on a chain of skeleton events and timers, with no variable for the current step.
 * Active plays the appearance; the "end_jump" event starts the charging loop and a timer to
 * Attack; the "attack" event starts a second timer to ActiveBall, which flashes white and calls
 * Finish. The subscription made in start drives all of this, so without a valid skeleton the act
 * stops after its opening. Finish restores the music and switches the object off.
 */
#include "boosters/god_sea.h"

#include <algorithm>

#include "boosters/views/circle_fade.h"
#include "data/variable_system.h"
#include "level/mainscript.h"
#include "platform/anim/animator.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/audio/audio_source.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr float kCoverShade = 0.8f;
// The cover is darkest at its shown offset and clears as the offset rises to 1.
float CoverOpacity(float offset) {
    // With kMaskShown at -0.3 the span is 1.3: offset -0.3 gives 0.8, 0.35 gives 0.4 and 1 gives
    // 0. The clamp holds the end values for offsets beyond that range.
    return kCoverShade * std::clamp((1 - offset) / (1 - GodSea::kMaskShown), 0.f, 1.f);
}
}  // namespace

void GodSea::start() {
    if (skeletonAnimation && skeletonAnimation->valid())
        skeletonAnimation->skeleton().subscribe(*this, &GodSea::HandleEvent);
}

void GodSea::Active() {
    if (mainscript::Instance) mainscript::Instance->isUsingDragon = true;
    ShowMask();
    SetMusicVolume(0);
    object().set_active(true);
    if (skeletonAnimation) skeletonAnimation->object().set_active(true);
    SetAni(kAppear, false);
    SetSound(theAudio.get(), godSea_appear);
    SetSound(audioEffect.get(), godSea_thunder_effect);
}

void GodSea::HandleEvent(const SkeletonEvent& e) {
    if (e.name == "end_jump") {
        if (skeletonAnimation && skeletonAnimation->valid()) skeletonAnimation->skeleton().set_to_setup_pose();
        SetAni(kCharging, true);
        for (Ref<Object>* effect : {&effHandL, &effHandR, &effCharging})
            if (*effect) (*effect)->set_active(true);
        Charging();
        // The charging animation loops, so this timer is what moves the act on to the attack.
        after(timeChangeAttackAnim, &GodSea::Attack);
    } else if (e.name == "attack") {
        if (imgEffWhite) imgEffWhite->set_active(true);
        after(timeActiveball, &GodSea::ActiveBall);
    }
}

void GodSea::Charging() {
    SetAni(kCharging, true);
    SetSound(theAudio.get(), godSea_voice);
    SetSound(audioEffect.get(), godSea_charge_effect);
}

void GodSea::Attack() {
    SetAni(kAttack, false);
    SetSound(theAudio.get(), godSea_attack);
    SetSound(audioEffect.get(), godSea_end);
}

void GodSea::ActiveBall() {
    if (imgEffWhite) imgEffWhite->set_active(false);
    if (imgWhite) {
        imgWhite->object().set_active(true);
        imgWhite->play("imgWhite");
    }
    if (mask) mask->object().set_active(false);
    Finish();
}

void GodSea::Finish() {
    // Active mutes whatever the setting is, so the volume comes back only for a player who has
    // music on.
    if (VariableSystem::isMusic) SetMusicVolume(kMusicBack);
    for (Ref<Object>* effect : {&effHandL, &effHandR, &effCharging})
        if (*effect) (*effect)->set_active(false);
    object().set_active(false);
}

void GodSea::ShowMask() {
    if (mask) mask->object().set_active(true);
    UpdateFillAmount(kMaskShown);
}

void GodSea::UpdateFillAmount(float amount) {
    fillAmount = amount;
    if (mask) mask->opacity = CoverOpacity(amount);
}

Routine GodSea::DelaySetsoundEffect() {
    co_await seconds(kFinishSoundWait);
    SetSound(theAudio.get(), godSea_finish);
}

void GodSea::SetAni(const std::string& anim, bool loop) {
    if (skeletonAnimation && skeletonAnimation->valid()) skeletonAnimation->skeleton().set_animation(0, anim, loop);
}

void GodSea::SetSound(AudioSource* audio, const AudioClip& clip) {
    // With sound off the source is left untouched, clip included.
    if (!VariableSystem::isSound || !audio) return;
    audio->clip = clip;
    audio->play();
}

void GodSea::SetMusicVolume(float volume) {
    if (auto* hub = SoundBase::Instance.get()) hub->musicAudioSource().set_volume(volume);
}

}  // namespace gb
