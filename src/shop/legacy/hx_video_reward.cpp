/*
 * Paces a rewarded-video button from the end time saved under key. Enabling the button or
 * returning to the app re-reads that time, and so does a finished video; nothing here ticks in
 * between, so the look changes only at those moments.
 */
#include "shop/legacy/hx_video_reward.h"

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"
#include "shop/hx_interface.h"
#include "shop/legacy/video_cool_down.h"

namespace gb {

void HX_VideoReward::on_enable() {
    Current = this;
    Init();
    Refresh();
}

void HX_VideoReward::on_application_pause(bool paused) {
    if (!paused) Refresh();
}

void HX_VideoReward::Refresh() {
    if (RemoveBtn) {
        InitRemove();
    } else {
        InitNomal();
    }
}

void HX_VideoReward::Showvideo(int rewardId) {
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(rewardId);
}

void HX_VideoReward::Init() {
    if (ControlHide && FreqTime < 0) object().set_active(false);
}

void HX_VideoReward::InitRemove() {
    // At exactly 0 seconds left the button is shown, unlike in InitNomal.
    const double left = video_cool_down::SecondsLeft(key);
    log::info("InitRemove");
    if (left > 0) {
        SetLook(false, 0);
    } else {
        SetLook(true, 1);
    }
}

// Free only once the saved time has passed: at the exact end the button is still dimmed.
void HX_VideoReward::InitNomal() {
    // The sign is turned round: 30 seconds left gives -30 and dims the button, 5 seconds past the
    // end gives 5 and frees it.
    const double since = -video_cool_down::SecondsLeft(key);
    if (since > 0) {
        SetLook(true, 1);
    } else {
        SetLook(false, kDimmedAlpha);
    }
}

void HX_VideoReward::OnCompleteVideo() {
    if (WinPop) {
        object().set_active(false);
        return;
    }
    // The new time must be saved before Refresh, which reads it to choose the look.
    video_cool_down::Start(key, FreqTime);
    Refresh();
}

void HX_VideoReward::SetLook(bool interactable, float alpha) {
    if (!group) return;
    group->interactable = interactable;
    group->set_alpha(alpha);
}

}  // namespace gb
