/*
 * Plays the lost-level transition as one coroutine: Open starts it, and its last steps bring up
 * the next screen and close this one. The pace comes from fixed waits, not from the end of a tween
 * or an animation, so an absent mask, panel or skeleton leaves the timing unchanged. The routine's
 * handle is kept so that a second Open replaces a sequence still running instead of adding
 * another.
 */
#include "map/level_screens/form_pre_game_over.h"

#include "daily/daily_challenge_main.h"
#include "daily/ui_daily_challenge.h"
#include "data/variable_system.h"
#include "map/level_screens/form_game_over.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/core/bus.h"
#include "platform/ui/image.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
// Takes a pointer to member, so the clip is read from the SoundBase instance only after that
// instance is known to exist.
void Play(AudioClip SoundBase::*clip) {
    if (VariableSystem::isSound && SoundBase::Instance)
        SoundBase::Instance->PlaySound(SoundBase::Instance.get()->*clip);
}
}  // namespace

void FormPreGameOver::Open() {
    FormBase::Open();
    Notifications::post("stop_bottom_effect");
    m_show.stop();
    m_show = start_routine(IEShow());
}

void FormPreGameOver::Close() {
    FormBase::Close();
}

void FormPreGameOver::SetMask(float alpha) {
    if (!mask) return;
    Color c = mask->color();
    c.a = alpha;
    mask->set_color(c);
}

Routine FormPreGameOver::IEShow() {
    if (objPanel) objPanel->set_active(false);
    if (mask) {
        mask->object().set_active(true);
        SetMask(0);
        tween::fade(mask->object(), 1, kMaskFade, {.ease = Ease::Linear});
    }
    co_await seconds(kMaskFade);
    // The wait above equals the fade's length, so the panel switches on when the mask reaches full
    // alpha.
    if (objPanel) objPanel->set_active(true);
    if (mask) tween::fade(mask->object(), 0, kMaskFade, {.ease = Ease::Linear});
    co_await seconds(kMaskFade);
    if (mask) mask->object().set_active(false);
    Play(&SoundBase::waterclips);
    Play(&SoundBase::preOver_boss);
    if (skeleteGraphic && skeleteGraphic->valid()) skeleteGraphic->skeleton().set_animation(0, "id_start", false);
    co_await seconds(kBossStay);
    Play(&SoundBase::moveOutEndgame);
    if (skeleteGraphic && skeleteGraphic->valid()) skeleteGraphic->skeleton().set_animation(0, "id_end", false);
    co_await seconds(kBossLeave);
    // Reached 0.5 + 0.5 + 2.7 + 1.0 = 4.7 s after the routine starts.
    if (DailyChallengeMain::Instance) {
        VariableSystem::DailyChallengeReplay(true);
        if (uiDailyChallenge) uiDailyChallenge->Init();
    } else if (formGameOver) {
        formGameOver->Open();
    }
    Close();
}

}  // namespace gb
