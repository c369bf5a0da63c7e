/*
 * Runs the cooldown of a rewarded video and a few one-tap shortcuts. The cooldown is kept twice:
 * as seconds in countDonwTimeVideo, which update counts down and shows, and as a saved end time,
 * from which InitTimer rebuilds the seconds on Open and after a pause. AddTime sets both, and
 * update empties the saved one when the seconds have run out. Watchvideo asks the hub for the
 * video but starts no cooldown itself. A share answers through Sharecallback, which credits a
 * daily mission.
 */
#include "daily/free_coins/form_free_coin.h"

#include <chrono>

#include <fmt/format.h>

#include "daily/form_daily_reward.h"
#include "daily/form_mission.h"
#include "daily/game_share.h"
#include "daily/missions/mission_rewards.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/services/social_network.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "social/ui_share_link.h"

namespace gb {

namespace {
constexpr int kFreeCoinVideo = 0;
constexpr int kShareMission = 4;
constexpr float kSecondsAMinute = 60;

}  // namespace

void FormFreeCoin::IsJoinGroup(bool joined) {
    isJoinGroup = joined;
    set_shown(btnJoin, !joined);
    set_shown(btnJoined, joined);
}

void FormFreeCoin::Open() {
    IsJoinGroup(Prefs::get_int(kJoinedKey) == 1);
    InitTimer();
    FormBase::Open();
    if (HX_Interface::Current) {
        const HX_Interface& hub = *HX_Interface::Current;
        // The minutes follow the user type; any other type keeps the value already held, 5 at
        // first. They are read by the next AddTime, so a cooldown that is already running keeps
        // its length.
        switch (HX_Interface::IsTypeUser()) {
            case 0: timeWatchVideoFreeCoin = hub.timeWatchVideoDefault; break;
            case 1: timeWatchVideoFreeCoin = hub.timeWatchVideoFree; break;
            case 2: timeWatchVideoFreeCoin = hub.timeWatchVideoPaid; break;
            default: break;
        }
    }
}

void FormFreeCoin::Close() {
    FormBase::Close();
}

// A saved end that does not read is taken as none, so that a damaged key never blocks the video for good.
void FormFreeCoin::InitTimer() {
    // Zeroed first, so that the early return for an empty key leaves no cooldown running.
    countDonwTimeVideo = 0;
    const std::string saved = Prefs::get_text(KeyDataVideoCoin);
    if (saved.empty()) return;
    const auto end = culture::parse_date_time(saved);
    const auto left = end ? *end - Clock::trusted_local_now() : Ticks{};
    if (left > Ticks{}) {
        // Part seconds are dropped: an end 90.7 seconds away gives 90.
        countDonwTimeVideo = static_cast<float>(std::chrono::duration_cast<std::chrono::seconds>(left).count());
    } else {
        Prefs::set_text(KeyDataVideoCoin, "");
    }
}

void FormFreeCoin::update() {
    if (txtCoins) txtCoins->set_text(std::to_string(VariableSystem::Coins()));
    if (countDonwTimeVideo <= 0) {
        if (!Prefs::get_text(KeyDataVideoCoin).empty()) Prefs::set_text(KeyDataVideoCoin, "");
        set_shown(objBlackTime, false);
        if (txtTimeCoin) txtTimeCoin->object().set_active(false);
        isWaitingForCanWatchAds = false;
        return;
    }
    set_shown(objBlackTime, true);
    if (txtTimeCoin) txtTimeCoin->object().set_active(true);
    isWaitingForCanWatchAds = true;
    countDonwTimeVideo -= Time::delta;
    // With 299.98 seconds left the cut gives 299, so minute is 4, second is 59 and the text reads
    // 0:04:59. The last step can go below zero, hence the max.
    const int left = std::max(0, static_cast<int>(countDonwTimeVideo));
    minute = (left / 60) % 60;
    second = left % 60;
    if (txtTimeCoin) txtTimeCoin->set_text(fmt::format("{}:{:02}:{:02}", 0, minute, second));
}

void FormFreeCoin::on_application_pause(bool paused) {
    // update only takes off frame time, so on return the seconds are worked out again from the
    // saved end.
    if (!paused) InitTimer();
}

void FormFreeCoin::Watchvideo() {
    play_click();
    if (isWaitingForCanWatchAds) return;  // the cover blocks it; a tap that gets through still waits
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kFreeCoinVideo);
}

void FormFreeCoin::AddTime() {
    countDonwTimeVideo = static_cast<float>(timeWatchVideoFreeCoin) * kSecondsAMinute;
    // InitTimer subtracts the same clock from this end; 5 minutes make 300 seconds in both forms.
    const auto end = Clock::trusted_local_now() + std::chrono::seconds(timeWatchVideoFreeCoin * 60);
    Prefs::set_text(KeyDataVideoCoin, culture::format_date_time(end));
}

void FormFreeCoin::JoinCommunity() {
    play_click();
    if (HX_Interface::Current) HX_Interface::Current->JoinGroup();
    if (!isJoinGroup) {
        Prefs::set_int(kJoinedKey, 1);
        IsJoinGroup(true);
    }
}

void FormFreeCoin::_ShareFacebook() {
    play_click();
    Ref<FormFreeCoin> self(*this);
    // The answer may come after the form is gone, so the callback tests its Ref before using it.
    Services::social_network().share_link(game_link_share(), [self](const ShareResult& result) {
        if (self) self->Sharecallback(result);
    });
}

void FormFreeCoin::Sharecallback(const ShareResult& result) {
    if (!result.error.empty()) log::debug("failed Share On FreeCoin: {}", result.error);
    if (!result.error.empty() || result.cancelled) return;
    FormMission::AddMissionDaily(kShareMission, 1);
}

void FormFreeCoin::OpenDailyGift() {
    play_click();
    if (MapController::instance && MapController::instance->formDailyReward)
        MapController::instance->formDailyReward->_OpenClick();
    Close();
}

void FormFreeCoin::_RecruitFriendClick() {
    play_click();
    if (MapController::instance && MapController::instance->uiShareLink) MapController::instance->uiShareLink->Open();
    Close();
}

}  // namespace gb
