/*
 * Moves the island's map button between hidden, locked and opened. Init picks the state from the
 * player's highest level and a saved flag, and starts a delayed hint when the level is reached but
 * the flag is unset. When the hint's invitation has closed, SetUnlockYourInsland saves the flag
 * and calls SetUnlock and OnSetAutoUnlock; IEUnlock then plays the padlock and ends in DoneUnlock,
 * which shows the opened look and the second prompt. A tap drops the lifted canvas and probes the
 * connection before the map takes over.
 */
#include "island/ui_your_island.h"

#include "daily/form_daily_reward.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "island/island_base.h"
#include "island/popup_motion.h"
#include "map/map_controller.h"
#include "map/world_reveal/boss_move_on_map.h"
#include "map/world_reveal/ui_boss_open_new_map.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "ui/forms/ui_internet_disconnect.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr std::string_view kFirstOpen = "YourIslandFirstOpen";

// Without the managers the level is 0, so CheckActive passes and Init's test against kFirstLevel
// is the one that still hides the button.
int unlock_level() {
    auto managers = GameManagers::Instance();
    return managers ? managers->YourIslandLevelUnlock : 0;
}
}  // namespace

void YourIslandLockAnimation::SetLock() {
    if (!lockAnim.empty()) SetAnimation(lockAnim, true);
}
void YourIslandLockAnimation::SetUnlock() {
    if (!unlockAnim.empty()) SetAnimation(unlockAnim, true);
}
void YourIslandLockAnimation::SetOpen() {
    if (!openAnim.empty()) SetAnimation(openAnim, false);
}

void UIYourIslandUnlock::Open() {
    object().set_active(true);
    if (myAnim) myAnim->SetUnlock();
}

void UIYourIslandUnlock::Close() {
    object().set_active(false);
}

void UIYourIslandUnlock::_UnlockClick() {
    start_routine(IEUnlock());
}

// The light, button and text go first so that the opening padlock shows alone. DoneUnlock hides
// this object through SetOpened, so it has to come after the wait.
Routine UIYourIslandUnlock::IEUnlock() {
    set_shown(objLight, false);
    set_shown(objButtonUnlock, false);
    set_shown(objTextUnlock, false);
    if (myAnim) myAnim->SetOpen();
    co_await seconds(kOpenSeconds);
    if (uiParent) uiParent->DoneUnlock();
}

void UITutorialYourIsland::Open() {
    isOpened = true;
    object().set_active(true);
    set_shown(objDim, true);
    set_shown(popupTut, false);
    play_popup_motion(popupUnlock, "Open");
}

void UITutorialYourIsland::Close() {
    isOpened = false;
    object().set_active(false);
}

void UITutorialYourIsland::_OnClickUnlockNow() {
    play_popup_motion(popupUnlock, "Close");
}

// Dismissing the invitation runs the same tween as accepting it, so the island gets unlocked
// either way.
void UITutorialYourIsland::OnPopupUnlockClose() {
    play_popup_motion(popupUnlock, "Close");
}

void UITutorialYourIsland::SetUnlockYourInsland() {
    // Saved before the padlock plays: if the animation is cut short, the next Init goes straight
    // to SetOpened and the hint is not repeated.
    Prefs::set_int(kFirstOpen, 1);
    isOpened = false;
    set_shown(objDim, false);
    if (uiParent) {
        // SetUnlock must come first, as it activates the object on which OnSetAutoUnlock then
        // starts the unlock routine.
        uiParent->SetUnlock();
        uiParent->OnSetAutoUnlock();
    }
}

void UITutorialYourIsland::OpenTutorialPlay() {
    play_popup_motion(popupTut, "Open");
}

void UIYourIsland::Open() {
    object().set_active(true);
}

void UIYourIsland::Close() {
    object().set_active(false);
}

bool UIYourIsland::CheckActive() const {
    return VariableSystem::LevelMax() >= unlock_level();
}

// With an unlock level of 10, level 1 hides the button, 2 to 9 show it locked, and from 10 on it
// is opened or, the first time, hinted at.
void UIYourIsland::Init() {
    if (VariableSystem::LevelMax() < kFirstLevel) {
        Close();
        return;
    }
    Open();
    if (!CheckActive()) {
        SetLock();
        return;
    }
    if (Prefs::get_int(kFirstOpen, -1) > 0) {
        SetOpened();
        return;
    }
    SetLock();
    start_routine(IEOpenHint());
    auto map = MapController::instance;
    if (map && map->formDailyReward && map->formDailyReward->isOpened) map->formDailyReward->Close();
}

Routine UIYourIsland::IEOpenHint() {
    co_await seconds(kHintDelay);
    auto map = MapController::instance;
    // True as soon as the map, its boss or the fade is missing, so an absent link cannot hold the
    // hint back for good; only an open fade does.
    std::function<bool()> revealed = [map] {
        return !map || !map->bossMoveOnMap || !map->bossMoveOnMap->UIFade || !map->bossMoveOnMap->UIFade->isOpened;
    };
    co_await until(revealed);
    if (uiTutorialYourIsland) uiTutorialYourIsland->Open();
}

void UIYourIsland::SetLock() {
    set_shown(objLock, true);
    if (uiUnlock) uiUnlock->Close();
    set_shown(objOpened, false);
    SetTextLock();
}

void UIYourIsland::SetTextLock() {
    if (txtLock)
        txtLock->set_text(unicode::upper(LocalizationManager::GetOrCreate().GetLocalizedValue(Key::Level)) + " " +
                          std::to_string(unlock_level()));
}

void UIYourIsland::SetOpened() {
    set_shown(objLock, false);
    if (uiUnlock) uiUnlock->Close();
    set_shown(objOpened, true);
}

// The button rises above the map's other elements while the padlock opens.
void UIYourIsland::SetUnlock() {
    // A canvas left from an earlier call is kept, so nothing is added twice. Drop removes both
    // components again.
    if (!object().get<Canvas>()) {
        auto& canvas = object().add<Canvas>();
        canvas.override_sorting = true;
        canvas.sorting_layer = "UI";
        canvas.order = kLiftedOrder;
        object().add<Raycaster>();
    }
    set_shown(objLock, false);
    if (uiUnlock) uiUnlock->Open();
    set_shown(objOpened, false);
}

void UIYourIsland::OnSetAutoUnlock() {
    if (uiUnlock) uiUnlock->_UnlockClick();
}

void UIYourIsland::DoneUnlock() {
    SetOpened();
    if (uiTutorialYourIsland) uiTutorialYourIsland->OpenTutorialPlay();
}

void UIYourIsland::Drop() {
    if (auto* raycaster = object().get<Raycaster>()) object().remove(*raycaster);
    if (auto* canvas = object().get<Canvas>()) object().remove(*canvas);
}

void UIYourIsland::_Click() {
    PlaySound(clipBtnClick);
    // Below its unlock level the padlocked button only clicks: there is nothing to download or open yet.
    if (!CheckActive()) return;
    if (uiTutorialYourIsland) uiTutorialYourIsland->Close();
    Drop();
    // The map is looked up when the probe answers, since it may be gone by then. Offline, the
    // island is still requested, with false as the argument.
    start_routine(CheckInternet([](bool connected) {
        auto map = MapController::instance;
        if (!map) return;
        if (connected) return map->OpenYourIslandClick();
        log::debug("========================> Internet disconnect!!!");
        map->LoadYourIsland(false);
    }));
}

}  // namespace gb
