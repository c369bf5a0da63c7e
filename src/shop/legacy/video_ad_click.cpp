/*
 * Keeps a video button in step with a cool-down saved under key. Each refresh reads the remaining
 * seconds anew and, by the two flags, dims the button with a time text, hides it, or does both. A
 * click saves the new end time first, then updates the button, and only then asks for the video.
 */
#include "shop/legacy/video_ad_click.h"

#include <fmt/format.h>

#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "shop/legacy/video_cool_down.h"

namespace gb {

void VideoAdClick::on_enable() {
    Refresh();
}

void VideoAdClick::on_application_pause(bool paused) {
    if (!paused) Refresh();
}

void VideoAdClick::Refresh() {
    if (EnableTimeLeft) InitTimeleft();
    if (Enable_dis) Initdisable();
}

// At the exact end (nothing left) the button still counts as cooling down.
void VideoAdClick::InitTimeleft() {
    CountdowTime = video_cool_down::SecondsLeft(key);
    const bool free = CountdowTime < 0;
    if (time_text) {
        time_text->set_active(!free);
        if (Text* text = time_text->get<Text>(); text && !free) {
            // The fraction is cut off, so 125.7 seconds show as "02:05". Minutes aren't split into
            // hours: 3725 seconds give "62:05".
            const int seconds = static_cast<int>(CountdowTime);
            text->set_text(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        }
    }
    if (CanvasGroup* group = btn_video ? btn_video->get<CanvasGroup>() : nullptr) {
        group->interactable = free;
        group->set_alpha(free ? 1.0f : kDimmedAlpha);
    }
}

void VideoAdClick::Initdisable() {
    CountdowTime = video_cool_down::SecondsLeft(key);
    if (btn_video) btn_video->set_active(CountdowTime < 0);
}

void VideoAdClick::adClick(int rewardId) {
    // With both flags on, the cool-down is simply written twice under the same key; with neither,
    // none is started.
    if (EnableTimeLeft) {
        video_cool_down::Start(key, time_reset);
        InitTimeleft();
    }
    if (Enable_dis) {
        video_cool_down::Start(key, time_reset);
        Initdisable();
    }
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(rewardId);
}

}  // namespace gb
