/*
 * Helpers that reach the level, the sound and the adverts through their global instances, testing
 * each before use. A caller chains the two routines: FormQuit awaits AdvertPause, shows the
 * loading cover and then awaits LoadSceneHeld.
 */
#include "map/level_screens/level_exit.h"

#include "data/variable_system.h"
#include "level/game_play.h"
#include "platform/core/scene.h"
#include "shop/hx_interface.h"
#include "ui/audio/sound_base.h"

namespace gb::level_exit {

namespace {
constexpr float kHeldProgress = 0.9f;
}

void ShowWaitCover(bool shown) {
    if (GamePlay::Instance && GamePlay::Instance->objLoadingIAP) GamePlay::Instance->objLoadingIAP->set_active(shown);
}

void ShowLoadingCover() {
    if (GamePlay::Instance && GamePlay::Instance->objLoading) GamePlay::Instance->objLoading->set_active(true);
}

void PlayConfirm() {
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->click_ok);
}

void PlayClick() {
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySoundClick();
}

Routine LoadSceneHeld(std::string name) {
    co_await next_frame();
    // An unknown name ends the routine with no load started, and a cover already shown stays up.
    if (!Scenes::exists(name)) co_return;
    auto load = Scenes::load_async(name);
    // The loop below polls once a frame and ends at the threshold or on done, whichever comes
    // first.
    load->allow_activation = false;
    while (load->progress < kHeldProgress && !load->done) co_await next_frame();
    load->allow_activation = true;
}

Routine AdvertPause() {
    ShowWaitCover(true);
    co_await seconds(kAdvertWait);
    // Both waits run even without an advert interface, so the cover stays for 2 s either way.
    if (HX_Interface::Current) HX_Interface::Current->ShowInterstitialAd();
    co_await seconds(kAdvertWait);
    ShowWaitCover(false);
}

}  // namespace gb::level_exit
