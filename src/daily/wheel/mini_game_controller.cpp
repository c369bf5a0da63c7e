/*
 * Turns button presses into wheel rounds and saved cooldowns into button states. A press ends up
 * in one of the Allow methods, which marks the kind of spin in a flag, starts the round through
 * common_start and locks the buttons. After the round the wheel calls OnReadyForNextRound, which
 * reads the flag, saves the end of a cooldown where that kind has one, and lets InitTimer set
 * buttons and labels from the saved ends. Between those readings update counts down by frame time.
 * The spinning flag is shared with the wheel, which lowers it when it pays or is disabled.
 */
#include "daily/wheel/mini_game_controller.h"

#include <fmt/format.h>

#include "daily/form_mission.h"
#include "daily/wheel/form_lucky_wheel.h"
#include "daily/wheel/mini_game.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "net/log_manager.h"
#include "net/remote_config_manager.h"
#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/system/device.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/form_popup_no_coin.h"

namespace gb {

namespace {
constexpr int kSpinMissionGroup = 1;
constexpr int kSpinMissionVariant = 0;  // the group's spin variant
constexpr int kSpinAchievement = 8;

LocalTime trusted_now() {
    return Clock::trusted_local_now();
}

// Seconds left to the saved end; empty when the text does not read as a date and time.
std::optional<float> seconds_left(const std::string& saved) {
    const auto end = culture::parse_date_time(saved);
    if (!end) return std::nullopt;
    // The cast cuts toward zero: 90.7 seconds ahead gives 90, and less than one second gives 0,
    // which InitTimer takes as over.
    return static_cast<float>(std::chrono::duration_cast<std::chrono::seconds>(*end - trusted_now()).count());
}

bool spin_variant_today() {
    // The first mission of the group decides; without one in the list the spin earns no daily
    // progress.
    for (const MissionDailyCache& mission : DataCache::dataMissionDailyCache)
        if (mission.Group == kSpinMissionGroup) return mission.Level == kSpinMissionVariant;
    return false;
}

}  // namespace

bool MiniGame_Controller::is_normal() const {
    return myParent && myParent->isNormal;
}

void MiniGame_Controller::on_enable() {
    const auto& remote = RemoteConfigManager::Config();
    timeToNextRound = is_normal() ? remote.SpineTimeSuper : remote.SpineTimeVideo;
    const std::string price = "-" + std::to_string(payPrice);
    if (txtCoinPay) txtCoinPay->set_text(price);
    if (txtFly) txtFly->set_text(price);
    if (startGameOnEnable) InitMinigame();
}

// The countdowns in memory advance by frame time, so on return from the background they are set
// again from the saved ends, which follow the clock.
void MiniGame_Controller::on_application_pause(bool paused) {
    if (!paused) InitMinigame();
}

void MiniGame_Controller::InitMinigame() {
    // A new set-up lays the wheel out again from its starting angle, so it must not run while a
    // round turns.
    if (spinning) return;
    mIsPlaying = true;
    if (miniGame) miniGame->SetupGame();
    // Drops a delayed call still pending from an earlier set-up, so that a pause and return do not
    // leave two of them.
    cancel(&MiniGame_Controller::OnReadyForNextRound);
    if (timeBeforeStartRound == 0)
        OnReadyForNextRound();
    else if (timeBeforeStartRound > 0)
        after(timeBeforeStartRound, &MiniGame_Controller::OnReadyForNextRound);
    InitTimer();
}

void MiniGame_Controller::StartGame() {
    mIsPlaying = true;
    if (miniGame) miniGame->SetupGame();
    if (timeBeforeStartRound == 0)
        OnReadyForNextRound();
    else if (timeBeforeStartRound > 0)
        after(timeBeforeStartRound, &MiniGame_Controller::OnReadyForNextRound);
}

void MiniGame_Controller::ResetGame() {
    StopGame();
    StartGame();
}

void MiniGame_Controller::DenyRound() {
    if (miniGame) miniGame->CancelRound();
}

// Only lowers the flag: a wheel already turning runs on, but ValidateRound then cancels new rounds
// and OnReadyForNextRound returns early.
void MiniGame_Controller::StopGame() {
    mIsPlaying = false;
}

void MiniGame_Controller::ValidateRound() {
    if (!mIsPlaying) {
        if (miniGame) miniGame->CancelRound();
        return;
    }
    if (auto managers = GameManagers::Instance()) managers->LuckyWheelPush();
    AllowRound();
}

void MiniGame_Controller::set_interactable(const Ref<Button>& button, bool on) {
    if (button) button->set_interactable(on);
}

bool MiniGame_Controller::vip_shown() const {
    return btnFreeByVip && btnFreeByVip->object().active_in_hierarchy();
}

// The label's outline is shown or hidden by its colour's alpha, so that its width stays the view's.
void MiniGame_Controller::ChangeColorText(bool isActive) {
    if (!txtInBtSpin) return;
    txtInBtSpin->outline.color.a = isActive ? 1 : 0;
    Color color = txtInBtSpin->color();
    color.a = isActive ? 1 : kDimLabel;
    txtInBtSpin->set_color(color);
}

void MiniGame_Controller::lock_free() {
    set_interactable(btnFree, false);
    if (txtInBtSpin) txtInBtSpin->set_color(Color{1, 1, 1, kDimLabel});
    ChangeColorText(false);
}

// Shared by the four kinds of spin, whose entries test spinning first. The flag raised here blocks
// further rounds and InitMinigame until the wheel's LuckyReward or on_disable lowers it.
void MiniGame_Controller::common_start() {
    if (miniGame) miniGame->StartRound();
    spinning = true;
    FormMission::AddAchievement(kSpinAchievement, 1);
    if (spin_variant_today()) FormMission::AddMissionDaily(kSpinMissionGroup, 1);
}

void MiniGame_Controller::AllowRound() {
    if (spinning) return;
    if (myParent) myParent->PlaySound(myParent->clipBtnClick);
    // Remembered until OnReadyForNextRound, so that the cooldown begins when the wheel has stopped
    // and not at the press.
    isSpinFree = true;
    common_start();
    lock_free();
    set_interactable(btnVSpin, false);
    set_interactable(btnPay, false);
    if (vip_shown()) set_interactable(btnFreeByVip, false);
}

void MiniGame_Controller::AllowVideoRound() {
    if (spinning) return;
    if (myParent) myParent->PlaySound(myParent->clipBtnClick);
    common_start();
    isSpinVideo = true;
    if (btnFree && btnFree->interactable()) lock_free();
    set_interactable(btnVSpin, false);
    set_interactable(btnPay, false);
    if (vip_shown()) set_interactable(btnFreeByVip, false);
}

void MiniGame_Controller::AllowPayRound() {
    if (spinning) return;
    // With a price of 250, 249 coins lead to the no-coin popup and close the wheel, while 250 pay
    // for the round and leave 0.
    if (VariableSystem::Coins() < payPrice) {
        MapController* map = MapController::instance.get();
        if (map && map->formNocoin) {
            map->formNocoin->strPopupOpen = "luckywheel";
            map->formNocoin->Open();
        }
        if (myParent) myParent->Close();
        return;
    }
    if (myParent) myParent->PlaySound(myParent->clipBtnClick);
    VariableSystem::SpendCoins(payPrice);
    LogManager::LogResource("sink", "luckywheel", "", "gold", payPrice, VariableSystem::LevelMax());
    // The report is secondary: a failure to start it is logged and the paid round goes on.
    try {
        start_routine(Torvo::IEUpdateSpinWheel(Device::facts().unique_id,
                                               fmt::format("luckywheel_at_lv{},", VariableSystem::levelCurrent)));
    } catch (const std::exception& error) {
        log::warn("The spin report did not start: {}", error.what());
    }
    if (txtFly) {
        txtFly->object().set_active(true);
        start_routine(IEDisableFlyText());
    }
    const auto& remote = RemoteConfigManager::Config();
    timeToNextRound = is_normal() ? remote.SpineTimeSuper : remote.SpineTimeVideo;
    // A paid spin has no cooldown of its own. The flag makes OnReadyForNextRound run InitTimer,
    // which opens the free and video buttons again where their cooldowns allow it.
    isSpinPay = true;
    common_start();
    if (btnFree && btnFree->interactable()) lock_free();
    set_interactable(btnVSpin, false);
    set_interactable(btnPay, false);
    if (vip_shown()) set_interactable(btnFreeByVip, false);
}

void MiniGame_Controller::AllowRoundVip() {
    if (spinning) return;
    if (myParent) myParent->PlaySound(myParent->clipBtnClick);
    isSpinVip = true;
    common_start();
    if (btnFree && btnFree->interactable()) lock_free();
    set_interactable(btnVSpin, false);
    // Hidden rather than disabled, so that vip_shown is false afterwards and OnReadyForNextRound
    // does not enable the button again. The saved 1 goes back to 0 in InitTimer when a free
    // cooldown has run out.
    if (btnFreeByVip) btnFreeByVip->object().set_active(false);
    Prefs::set_int(kVipKey, 1);
    set_interactable(btnPay, false);
}

Routine MiniGame_Controller::IEDisableFlyText() {
    co_await gb::seconds(kFlySeconds);
    if (txtFly) txtFly->object().set_active(false);
}

// Called at set-up and by the wheel's DoPlay after a round. Each block clears its flag, so that a
// repeated call, as after a pause, does not start the same cooldown again.
void MiniGame_Controller::OnReadyForNextRound() {
    if (!mIsPlaying) return;
    if (miniGame && !miniGame->CanPlayAnotherRound()) return StopGame();
    if (is_normal() && isSpinFree) {
        // The end must be saved before InitTimer runs: with the key still empty, InitTimer would
        // offer the free spin again at once.
        SetTimeFree();
        set_shown(txtCountTimeFree, true);
        SetNotifyFreeActive(false);
        lock_free();
        isSpinFree = false;
        InitTimer();
    }
    if (isSpinVideo) {
        SetTimeVideo();
        set_shown(CountTimeText, true);
        SetNotifyVideoActive(false);
        set_interactable(btnVSpin, false);
        isSpinVideo = false;
        InitTimer();
    }
    if (isSpinPay) {
        isSpinPay = false;
        InitTimer();
    }
    if (isSpinVip) {
        isSpinVip = false;
        InitTimer();
    }
    if (vip_shown()) set_interactable(btnFreeByVip, true);
    set_interactable(btnPay, true);
}

// Keeps the span twice, in memory for the label and as a saved end for InitTimer. With timeToReset
// at 3600 the countdown starts at 3600 and the end lies one hour ahead.
void MiniGame_Controller::SetTimeFree() {
    countdownTimeFree = static_cast<float>(timeToReset);
    Prefs::set_text(kFreeKey, culture::format_date_time(trusted_now() + std::chrono::seconds(timeToReset)));
}

void MiniGame_Controller::SetTimeVideo() {
    // Minutes become seconds, so 5 gives 300. The end goes under the parent form's own key, so
    // forms with different keys cool down separately.
    countdowntime = static_cast<float>(timeToNextRound * 60);
    if (myParent)
        Prefs::set_text(myParent->keyNextSpin,
                        culture::format_date_time(trusted_now() + std::chrono::seconds(timeToNextRound * 60)));
}

// Rebuilds both cooldowns from the saved texts, which overrule the countdowns in memory. An empty
// text means ready, an end still ahead means waiting, and an end already reached is cleared and
// means ready. A text that cannot be read leaves its side as it was.
void MiniGame_Controller::InitTimer() {
    if (is_normal()) {
        const std::string saved = Prefs::get_text(kFreeKey, "");
        const auto left = saved.empty() ? std::optional<float>(0) : seconds_left(saved);
        if (saved.empty() || (left && *left <= 0)) {
            if (!saved.empty()) {
                countdownTimeFree = 0;
                Prefs::set_int(kVipKey, 0);
                Prefs::set_text(kFreeKey, "");
            }
            set_shown(txtCountTimeFree, false);
            SetNotifyFreeActive(true);
            set_interactable(btnFree, true);
            // True tells tick_free that nothing is awaited; while it is false, a countdown at zero
            // calls InitTimer again.
            flagActiveFree = true;
            ChangeColorText(true);
        } else if (left) {
            flagActiveFree = false;
            countdownTimeFree = *left;
            set_shown(txtCountTimeFree, true);
            SetNotifyFreeActive(false);
            lock_free();
        }
    }
    const std::string key = myParent ? myParent->keyNextSpin : "nextspin";
    const std::string saved = Prefs::get_text(key, "");
    if (saved.empty()) {
        set_shown(CountTimeText, false);
        SetNotifyVideoActive(true);
        flagActiveVideo = true;
        set_interactable(btnVSpin, true);
        return;
    }
    const auto left = seconds_left(saved);
    if (!left) return;
    if (*left > 0) {
        flagActiveVideo = false;
        countdowntime = *left;
        set_shown(CountTimeText, true);
        SetNotifyVideoActive(false);
        set_interactable(btnVSpin, false);
        return;
    }
    countdowntime = 0;
    Prefs::set_text(key, "");
    flagActiveVideo = true;
    set_shown(CountTimeText, false);
    SetNotifyVideoActive(true);
    set_interactable(btnVSpin, true);
}

void MiniGame_Controller::SetNotifyFreeActive(bool active) {
    set_shown(objNotifyFree, active);
}

void MiniGame_Controller::SetNotifyVideoActive(bool active) {
    set_shown(objNotifyVideo, active);
}

int MiniGame_Controller::DateToSecond(Ticks span) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(span).count());
}

// Fractions are cut and negative values count as zero. 3725.9 seconds give 5 seconds, 62 % 60 = 2
// minutes and 1 hour, so "01:02:05"; 125 seconds give "02:05", or "00:02:05" with longHand.
std::string MiniGame_Controller::FormatCountdown(float secondsLeft, bool longHand) {
    const int whole = std::max(0, static_cast<int>(secondsLeft));
    const int s = whole % 60, m = (whole / 60) % 60, h = (whole / 3600) % 24;
    if (!longHand && h <= 0) return fmt::format("{:02}:{:02}", m, s);
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

// The frame that uses up the countdown still writes its text; the next one has InitTimer compare
// the saved end with the clock. If 3 seconds are left there because frame time ran ahead, the flag
// drops again and the count resumes from 3.
void MiniGame_Controller::tick_video(float delta) {
    if (countdowntime > 0) {
        countdowntime -= delta;
        const int whole = std::max(0, static_cast<int>(countdowntime));
        seconds = whole % 60;
        minutes = (whole / 60) % 60;
        hour = (whole / 3600) % 24;
        if (CountTimeText) CountTimeText->set_text(FormatCountdown(countdowntime, false));
    } else if (!flagActiveVideo) {
        flagActiveVideo = true;
        InitTimer();
    }
}

void MiniGame_Controller::tick_free(float delta) {
    if (countdownTimeFree > 0) {
        countdownTimeFree -= delta;
        const int whole = std::max(0, static_cast<int>(countdownTimeFree));
        seconds1 = whole % 60;
        minutes1 = (whole / 60) % 60;
        hour1 = (whole / 3600) % 24;
        if (txtCountTimeFree) txtCountTimeFree->set_text(FormatCountdown(countdownTimeFree, true));
    } else if (!flagActiveFree) {
        flagActiveFree = true;
        InitTimer();
    }
}

void MiniGame_Controller::update() {
    tick_video(Time::delta);
    if (is_normal()) tick_free(Time::delta);
}

}  // namespace gb
