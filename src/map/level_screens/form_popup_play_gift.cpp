// The pre-level popup's coin gift: a rewarded video, then a cooldown that runs on while the game is closed.

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/ui_gift_box_reward.h"
#include "net/log_manager.h"
#include "net/remote_config_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "shop/hx_interface.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
constexpr int kCooldown = 0;  // the countdown's index
}

// Shows either the video button or the countdown, depending on the stored flag. Open calls it on
// each opening, so the widgets follow a flag that changed while the popup was closed.
void FormPopupPlay::PopupVideoRewardInit() {
    const bool available = VariableSystem::CheckShowVideoRewardUIPlayLevel();
    if (btnWatchAds) btnWatchAds->object().set_active(available);
    if (!btnCountDown) return;
    btnCountDown->object().set_active(!available);
    if (available) return;
    // The length is taken from the remote config before Init. A cooldown already under way goes
    // through Init, while a newly earned gift uses ResetAllTime instead.
    btnCountDown->SetInitTime(kCooldown, RemoteConfigManager::Config().TimeOpenVideoRewardUIPlayLevel, Times::Minutes);
    btnCountDown->Init(true);
}

void FormPopupPlay::_OnWatchVideoOpenBoxClick() {
    // Asked again on the tap, so a button left visible after the gift was taken requests no
    // advert.
    if (!VariableSystem::CheckShowVideoRewardUIPlayLevel()) return;
    PlaySound(clipBtnClick);
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kRewardCoinGift);
}

void FormPopupPlay::WatchVideoOpenBoxSuccessful() {
    // Read once, so the coins added, logged and shown are the same number.
    const int amount = RemoteConfigManager::Config().CoinVideoRewardUIPlayLevel;
    VariableSystem::AddCoin(amount);
    LogManager::LogResource("source", "Xem_Hop_Qua_UI_Play_Level", "", "gold", amount, VariableSystem::LevelMax());
    if (UIGiftBoxReward) UIGiftBoxReward->Init(RewardType::Gold, amount);
    // Cleared before the null check below, so the gift counts as taken even without a countdown
    // widget.
    VariableSystem::SetKeyShowVideoRewardUIPlayLevel(false);
    if (btnWatchAds) btnWatchAds->object().set_active(false);
    if (!btnCountDown) return;
    btnCountDown->object().set_active(true);
    btnCountDown->SetInitTime(kCooldown, RemoteConfigManager::Config().TimeOpenVideoRewardUIPlayLevel, Times::Minutes);
    btnCountDown->ResetAllTime(0);
}

// Ends the cooldown by raising the stored flag again, which lets both the button and the next
// PopupVideoRewardInit offer the gift.
void FormPopupPlay::_OnCountDownDone() {
    if (btnCountDown) btnCountDown->object().set_active(false);
    if (btnWatchAds) btnWatchAds->object().set_active(true);
    VariableSystem::SetKeyShowVideoRewardUIPlayLevel(true);
}

}  // namespace gb
