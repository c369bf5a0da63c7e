// Scene loads, the island entry, overlays and small handlers of the map.

#include <cmath>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "island/ui_your_island_load_data.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "ui/audio/sound_base.h"
#include "ui/forms/ui_internet_disconnect.h"
#include "ui/forms/views/internet_disconnect_view.h"
#include "ui/localization/localization_manager.h"
#include "ui/settings/form_setting.h"

namespace gb {

namespace {
// Read with a default of -1, so a key that was never saved counts as not loaded.
constexpr std::string_view kIslandLoaded = "YourIslandAddressableFirstLoaded";

void show(Ref<Object>& object, bool shown) {
    if (object) object->set_active(shown);
}
}  // namespace

// The overlay goes up before the delay begins, so it covers both the wait and the load. Nothing
// here takes it down again.
void MapController::LoadAsync(std::string scene, float delay) {
    show(objLoading, true);
    start_routine(IELoad(std::move(scene), delay));
}

// The name is taken by value because the routine outlives the call that started it. A reference to
// the caller's string could dangle after the first wait.
Routine MapController::IELoad(std::string scene, float delay) {
    // The gb:: is needed: the controller has a field named seconds, which would hide the function
    // inside this class.
    co_await gb::seconds(delay);
    auto load = Scenes::load_async(scene);
    while (!load->done) co_await next_frame();
}

void MapController::LoadAsyncGamePlay(float delay) {
    LoadAsync("gameNew", delay);
}

void MapController::LoadAsyncYourIsland(float delay) {
    LoadAsync("YourIsland", delay);
}

void MapController::LoadAsyncSceneDailyChallenge(float delay) {
    LoadAsync("DailyChallenge", delay);
}

// A saved flag above 0 leads straight to the island scene. Otherwise the sprites are requested and
// the data screen is started, and the scene is not loaded from here.
void MapController::OpenYourIslandClick() {
    if (Prefs::get_int(kIslandLoaded, -1) > 0) {
        LoadAsyncYourIsland(kLoadDelay);
        return;
    }
    log::debug("===================> Load Your Island Data!");
    if (auto managers = GameManagers::Instance()) managers->LoadYourIslandSprite();
    if (uiYourIslandLoadData) uiYourIslandLoadData->Init();
}

// Success goes on to the scene with the overlay raised by LoadAsync. Failure lowers the overlay
// first, so that the map can be used again behind the notice.
void MapController::LoadYourIsland(bool loaded) {
    if (loaded) {
        LoadAsyncYourIsland(kLoadDelay);
        return;
    }
    show(objLoading, false);
    // The notice is made on first need and kept for later failures. Without a parent object to
    // hold it, none is made and the failure only lowers the overlay.
    if (!uiInternetDisconnect)
        if (Object* canvas = object().parent()) uiInternetDisconnect = Ref(internet_disconnect_view(*canvas));
    if (uiInternetDisconnect)
        uiInternetDisconnect->Init(
            LocalizationManager::GetOrCreate().GetLocalizedValue(Key::ConnectInternetToContinue));
}

void MapController::SetLoadingActive(bool active) {
    show(objLoading, active);
}
void MapController::SetFakeLoadingActive(bool active) {
    show(objFakeLoading, active);
}
void MapController::SetIAPLoadingActive(bool active) {
    show(objLoadingIap, active);
}
void MapController::SetNotifyButtonMissionActive(bool active) {
    show(notifyMission, active);
}
void MapController::SetButtonDailyChallenge(bool active) {
    show(objButtonDailyChallenge, active);
}

void MapController::PlaySoundClick() {
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySoundClick();
}

void MapController::OpenSetting() {
    PlaySoundClick();
    if (formSetting) formSetting->Open();
}

void MapController::UpLevelFlagRaceTournament() {
    if (levelManager) levelManager->UpLevelFlagRaceTournament();
}

// Rounds to a whole number in the current rounding mode. In the default mode halves go to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
double MapController::RoundTimeSystem(double value) {
    return std::nearbyint(value);
}

}  // namespace gb
