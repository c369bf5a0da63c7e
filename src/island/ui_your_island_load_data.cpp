/*
 * Runs the download popup from its opening to the entry into the island. Init resets the cancel
 * flag and the count, and LoadData turns a number of loaded pictures into bar and text. Entry goes
 * through IEEnter, started by LoadSceneYourIsland or, if the confirmation was showing then, by
 * _DoneCloseNotification. Both answers to the confirmation start the same closing tween, and
 * isCancelLoadData tells them apart afterwards.
 */
#include "island/ui_your_island_load_data.h"

#include <algorithm>
#include <cmath>

#include "data/download/game_managers.h"
#include "island/popup_motion.h"
#include "map/map_controller.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gb {

void UIYourIslandLoadData::Open() {
    object().set_active(true);
    isOpened = true;
}

void UIYourIslandLoadData::Close() {
    isOpened = false;
    object().set_active(false);
}

void UIYourIslandLoadData::Init() {
    isCancelLoadData = false;
    auto managers = GameManagers::Instance();
    // Has to be set before LoadData, which divides by it.
    count = managers ? static_cast<int>(managers->lstYourIslandReference.size()) : 0;
    Open();
    LoadData(0);
    play_popup_motion(popupLoad, "Open");
    if (popupNotification) popupNotification->set_active(false);
}

void UIYourIslandLoadData::LoadData(int loaded) {
    // With nothing to load the download is complete.
    const float percent = count > 0 ? std::clamp(loaded * 100.0f / count, 0.0f, 100.0f) : 100.0f;
    if (imgFillAmount) imgFillAmount->set_fill_amount(percent / 100);
    // Truncated rather than rounded: 2 of 3 reads 66%, and 299 of 300 still reads 99%.
    if (txtPercent) txtPercent->set_text(std::to_string(static_cast<int>(std::trunc(percent))) + "%");
}

void UIYourIslandLoadData::SetFillAmount(float percent, float duration) {
    if (imgFillAmount) tween::fill(imgFillAmount->object(), std::clamp(percent, 0.0f, 100.0f) / 100, duration);
}

void UIYourIslandLoadData::LoadSceneYourIsland() {
    if (popupNotification && popupNotification->active_self()) return;
    start_routine(IEEnter());
}

Routine UIYourIslandLoadData::IEEnter() {
    co_await seconds(kEnterDelay);
    if (MapController::instance) MapController::instance->LoadYourIsland(true);
}

void UIYourIslandLoadData::_CloseClick() {
    PlaySound(clipBtnClick);
    play_popup_motion(popupNotification, "Open");
}

void UIYourIslandLoadData::_OKClick() {
    PlaySound(clipBtnClick);
    isCancelLoadData = true;
    play_popup_motion(popupNotification, "Close");
}

void UIYourIslandLoadData::_CancelClick() {
    PlaySound(clipBtnClick);
    play_popup_motion(popupNotification, "Close");
}

void UIYourIslandLoadData::_DoneCloseNotification() {
    if (popupNotification) popupNotification->set_active(false);
    if (isCancelLoadData) {
        Close();
        return;
    }
    auto managers = GameManagers::Instance();
    // A download that finished behind the confirmation was turned away by LoadSceneYourIsland, so
    // the entry is started here.
    if (managers && managers->YourIslandCheckLoadSuccessful()) start_routine(IEEnter());
}

}  // namespace gb
