/*
 * Two flags carry the state: isOpened means the bar is showing as a form, IsOpen that its buttons
 * are fanned out. Enabling the object leads to Open, which leaves OpenButton to a delayed routine;
 * a menu click toggles on IsOpen alone.
 */
#include "map/bottom_bar/ui_map_bottom.h"

#include "island/ui_your_island.h"
#include "map/bottom_bar/button_bottom.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"

namespace gb {

void UIMapBottom::on_enable() {
    // The map controller shows the bar by its object.
    if (!isOpened) Open();
}

void UIMapBottom::on_disable() {
    isOpened = false;
}

void UIMapBottom::Open() {
    // Set before anything else, so that an on_enable during the opening does not call Open again.
    isOpened = true;
    FormBase::Open();
    if (uiYourIsland) uiYourIsland->Init();
    start_routine(IEFanOut());
}

Routine UIMapBottom::IEFanOut() {
    co_await seconds(kFanOutDelay);
    OpenButton();
}

void UIMapBottom::OpenButton() {
    IsOpen = true;
    if (floor) floor->restart("Open");
    for (const auto& button : lstButton)
        if (button) button->Open();
}

void UIMapBottom::CloseButton() {
    IsOpen = false;
    if (floor) floor->restart("Close");
    for (const auto& button : lstButton)
        if (button) button->Close();
}

void UIMapBottom::_MenuClick() {
    PlaySound(clipBtnClick);
    if (IsOpen) {
        CloseButton();
    } else {
        OpenButton();
    }
}

void UIMapBottom::Close() {
    object().set_active(false);
}

}  // namespace gb
