/*
 * Runs the two wheels as tabs of one screen. Selecting a tab deactivates the other wheel before
 * opening its own, and clicks on the tabs or on close do nothing while either wheel spins. Closing
 * restarts the popup's "Close" motion, and DoneClose then puts away both wheels and the screen
 * itself.
 */
#include "daily/wheel/ui_lucky_wheel.h"

#include "daily/wheel/form_lucky_wheel.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "ui/audio/sound_base.h"
#include "ui/forms/button_on_off.h"

namespace gb {

// The chooser shows and hides with the kit's popup motion.
void UILuckyWheel::Open() {
    FormBase::Open();
}

void UILuckyWheel::Close() {
    FormBase::Close();
}

bool UILuckyWheel::CheckSpinning() const {
    return (luckyWheelNormal && luckyWheelNormal->CheckSpinning()) ||
           (luckyWheelVideo && luckyWheelVideo->CheckSpinning());
}

void UILuckyWheel::Init() {
    idSelect = 0;
    Open();
    if (SoundBase::Instance) SoundBase::Instance->PlayMusicLuckyWheel();
    if (popup) popup->restart("Open");
    // Goes straight to select_video, because _VideoClick returns at once when idSelect is already
    // 0, as it is here.
    select_video(true);
}

void UILuckyWheel::OpenOn(FormLuckyWheel& wheel) {
    Init();
    if (wheel.isNormal) {
        idSelect = 1;
        select_video(false);
    }
}

void UILuckyWheel::select_video(bool video) {
    if (btnVideo) video ? btnVideo->SetOn() : btnVideo->SetOff();
    if (btnNormal) video ? btnNormal->SetOff() : btnNormal->SetOn();
    FormLuckyWheel* shown = (video ? luckyWheelVideo : luckyWheelNormal).get();
    FormLuckyWheel* hidden = (video ? luckyWheelNormal : luckyWheelVideo).get();
    // The old wheel is put away by hand, flag and object both, and before the new one opens.
    if (hidden) {
        hidden->isOpened = false;
        hidden->object().set_active(false);
    }
    // The qualified call runs FormBase's version even if the wheel overrides Open.
    if (shown) shown->FormBase::Open();
}

void UILuckyWheel::_NormalClick() {
    if (idSelect == 1 || CheckSpinning()) return;
    idSelect = 1;
    PlaySound(clipBtnClick);
    select_video(false);
}

void UILuckyWheel::_VideoClick() {
    if (idSelect == 0 || CheckSpinning()) return;
    idSelect = 0;
    PlaySound(clipBtnClick);
    select_video(true);
}

void UILuckyWheel::_CloseClick() {
    if (CheckSpinning()) return;
    PlaySound(clipBtnClick);
    // With no "Close" motion to restart there is no end of motion to wait for, so the screen is
    // put away at once.
    if (!restart_if_present(popup.get(), "Close")) DoneClose();
    if (SoundBase::Instance) SoundBase::Instance->TurnOffMusicLuckyWheel();
}

void UILuckyWheel::DoneClose() {
    for (const Ref<FormLuckyWheel>& wheel : {luckyWheelNormal, luckyWheelVideo})
        if (wheel) {
            wheel->isOpened = false;
            wheel->object().set_active(false);
        }
    Close();
}

}  // namespace gb
