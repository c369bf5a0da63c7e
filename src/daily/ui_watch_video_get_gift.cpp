/*
 * Runs the watch-video popup: its saved counts, its bar, four gift boxes and the countdown. Init
 * loads the counts from Prefs into working copies; WatchVideoSuccessful raises both, pays coins
 * and redraws through UpdateThis, which passes the round's count to each box. A tapped box that is
 * ready calls back into GetReward, which marks it open, pays its list and, after the fourth,
 * clears the round. The round's count and the day's count are separate: the first drives the
 * boxes, the second only the countdown.
 */
#include "daily/ui_watch_video_get_gift.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "net/log_manager.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "ui/kit/sounds.h"
#include "ui/localization/units.h"
#include "ui/rewards/result_pop.h"
#include "ui/timers/timer_texts.h"

namespace gb {

namespace {
constexpr std::string_view kWatched = "VideoNumberWatched";
constexpr std::string_view kOnDay = "VideoNumberWatchOnDay";
constexpr std::string_view kDay = "DayOfYearWatchVideoOnDay";
constexpr std::string_view kRound = "WatchVideoRound";
constexpr std::string_view kFill = "CurrentFillAmountWatchVideo";
constexpr std::array<std::string_view, 4> kBoxKeys{"Box1Open", "Box2Open", "Box3Open", "Box4Open"};
// A missing day count reads as 20, the same as the default daily number, until Init or a finished
// video has stored a real one.
constexpr int kDayCountDefault = 20;
constexpr float kBarSeconds = 0.5f;
constexpr std::string_view kResourceItem = "WatchVideoOnDay";

// Null when there is no map or it has no result popup; the callers then pay the reward without
// showing it.
Result_Pop* map_popup() {
    MapController* map = MapController::instance.get();
    return map ? map->resultPopup.get() : nullptr;
}
}  // namespace

void UIWatchVideoGetGift::Configure(const VideoGiftTables& tables) {
    // A table without exactly four thresholds is ignored as a whole, and the current numbers and
    // lists stay. The thresholds are only counted here; the boxes compare against their own
    // numberMax.
    if (tables.thresholds.size() != 4) return;
    videoNumberTotal = tables.videoNumberTotal;
    videoNumberTotalOnDay = tables.videoNumberTotalOnDay;
    coinUpToMax = tables.coinUpToMax;
    coinsPerVideo = tables.coinsPerVideo;
    lstVideoGift1 = tables.gifts[0];
    lstVideoGift2 = tables.gifts[1];
    lstVideoGift3 = tables.gifts[2];
    lstVideoGift4 = tables.gifts[3];
    arrFillFactor = tables.arrFillFactor;
    arrFillStep = tables.arrFillStep;
}

// ---- Saved state ----

int UIWatchVideoGetGift::VideoNumberWatched() const {
    return Prefs::get_int(kWatched, 0);
}
void UIWatchVideoGetGift::VideoNumberWatched(int value) {
    Prefs::set_int(kWatched, value);
}
int UIWatchVideoGetGift::VideoNumberWatchOnDay() const {
    return Prefs::get_int(kOnDay, kDayCountDefault);
}
void UIWatchVideoGetGift::VideoNumberWatchOnDay(int value) {
    Prefs::set_int(kOnDay, value);
}
int UIWatchVideoGetGift::WatchVideoRound() const {
    return Prefs::get_int(kRound, 0);
}
void UIWatchVideoGetGift::WatchVideoRound(int value) {
    Prefs::set_int(kRound, value);
}
int UIWatchVideoGetGift::DayOfYearWatchVideo() const {
    // A day that was never saved reads as -1, which no day of the year equals, so the first Init
    // starts a fresh count.
    return Prefs::get_int(kDay, -1);
}
void UIWatchVideoGetGift::DayOfYearWatchVideo(int value) {
    Prefs::set_int(kDay, value);
}
bool UIWatchVideoGetGift::IsBoxOpen(int id) const {
    // Ids start at 1 and the key array at 0, so box 4 uses index 3. The range test comes first and
    // keeps other ids out of the array.
    return id >= 1 && id <= 4 && Prefs::get_int(kBoxKeys[static_cast<size_t>(id - 1)], 0) > 0;
}
void UIWatchVideoGetGift::IsBoxOpen(int id, bool value) {
    if (id >= 1 && id <= 4) Prefs::set_int(kBoxKeys[static_cast<size_t>(id - 1)], value ? 1 : 0);
}

// ---- The popup ----

void UIWatchVideoGetGift::Init() {
    // On a new day only the day's count is reset; the round's count and the opened boxes carry
    // over. This comes before the working copies are read, or they would hold yesterday's count.
    if (VariableSystem::DayOfYear() != DayOfYearWatchVideo()) {
        DayOfYearWatchVideo(VariableSystem::DayOfYear());
        VideoNumberWatchOnDay(0);
    }
    currentNumberVideoWatched = VideoNumberWatched();
    currentNumberVideoWatchedOnDay = VideoNumberWatchOnDay();
    Open();
    if (txtWarning) txtWarning->object().set_active(false);
    UpdateThis();
    SetActiveCountDownTime(CheckDoneVideoWatchedOnDay());
}

void UIWatchVideoGetGift::Open() {
    if (popup) popup->set_active(true);
    if (popupMotion) popupMotion->restart("Open");
}

void UIWatchVideoGetGift::Close() {
    // With no "Close" motion to play, the popup is hidden at once.
    if (!restart_if_present(popupMotion.get(), "Close")) _DoneOffPopup();
}

void UIWatchVideoGetGift::_CloseClick() {
    PlaySoundClick();
    Close();
}

void UIWatchVideoGetGift::_DoneOffPopup() {
    if (popup) popup->set_active(false);
}

void UIWatchVideoGetGift::PlaySoundClick() {
    if (VariableSystem::isSound && clickClip) kit::play_sound(clickClip);
}

void UIWatchVideoGetGift::UpdateThis() {
    if (txtCoinUpTo) txtCoinUpTo->set_text(std::to_string(coinUpToMax));
    for (const Ref<GiftBoxWatchAds>& box : lstGiftBox)
        if (box) box->Open(currentNumberVideoWatched);
    if (txtNumberVideoWatched)
        txtNumberVideoWatched->set_text(std::to_string(currentNumberVideoWatched) + "/" +
                                        std::to_string(videoNumberTotal));
    show_bar();
}

void UIWatchVideoGetGift::show_bar() {
    if (!imgFillAmount) return;
    // Each refresh empties the bar and refills it to the saved share in half a second, so the
    // share has to be saved before UpdateThis is called.
    imgFillAmount->set_fill_amount(0);
    tween::fill(imgFillAmount->object(), Prefs::get_float(kFill, 0), kBarSeconds);
}

void UIWatchVideoGetGift::SetActiveCountDownTime(bool active) {
    if (!objCountDownTime) return;
    active ? objCountDownTime->Running() : objCountDownTime->Close();
}

bool UIWatchVideoGetGift::CheckDoneVideoWatchedOnDay() const {
    // Reaching the number is enough: with 20 a day, the countdown shows from the twentieth video
    // on.
    return currentNumberVideoWatchedOnDay >= videoNumberTotalOnDay;
}

bool UIWatchVideoGetGift::CheckGetAllReward() const {
    for (int id = 1; id <= 4; ++id)
        if (!IsBoxOpen(id)) return false;
    return true;
}

void UIWatchVideoGetGift::_WatchVideoClick() {
    PlaySoundClick();
    // A full round takes no more videos until its boxes are opened, so the warning points to those
    // still closed.
    if (currentNumberVideoWatched >= videoNumberTotal) {
        if (!CheckGetAllReward() && txtWarning) txtWarning->object().set_active(true);
        return;
    }
    auto managers = GameManagers::Instance();
    HX_Interface* hub = HX_Interface::Current.get();
    if (!hub) return;
    if (managers && managers->isSkipVideoAds) {
        // The callback receives only success or failure, so the reward's id is set on the hub
        // before it is called, as if a video had been completed.
        hub->RewardId = kVideoReward;
        hub->OnRewardAdcallback(true);
    } else {
        hub->ShowVideoAd(kVideoReward);
    }
}

// Finds the segment that holds video w and returns what one video there adds to the bar, as a
// fraction of 1. With boxes at 10 and 30, video 10 belongs to the first segment and video 11 to
// the second; past the last box the fifth segment applies. A share of 20 percent over 10 videos
// gives 20 / 100 / 10 = 0.02.
float UIWatchVideoGetGift::FillStep(int w) const {
    if (w <= 0 || arrFillFactor.size() < kSegments || arrFillStep.size() < kSegments) return 0;
    size_t s = kSegments - 1;
    for (size_t k = 0; k < lstGiftBox.size() && k < kSegments - 1; ++k)
        if (lstGiftBox[k] && w <= lstGiftBox[k]->numberMax) {
            s = k;
            break;
        }
    return arrFillFactor[s] / 100 / static_cast<float>(arrFillStep[s]);
}

void UIWatchVideoGetGift::WatchVideoSuccessful() {
    // The round's count stops at its total, while the coins below are paid for each completed
    // video.
    if (currentNumberVideoWatched < videoNumberTotal) VideoNumberWatched(++currentNumberVideoWatched);
    VariableSystem::AddCoin(coinsPerVideo);
    LogManager::LogResource("source", kResourceItem, "", "gold", coinsPerVideo, VariableSystem::LevelMax());
    // A new list is made for each payout instead of clearing the old one, so a holder of the
    // earlier pointer keeps its lines unchanged.
    lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();
    lstItemRewardResult->emplace_back(BoostType::Gold, std::to_string(coinsPerVideo));
    if (Result_Pop* result = map_popup()) result->Init(&object(), true, lstItemRewardResult, false);
    if (imgFillAmount)
        Prefs::set_float(kFill,
                         std::clamp(Prefs::get_float(kFill, 0) + FillStep(currentNumberVideoWatched), 0.0f, 1.0f));
    UpdateThis();
    VideoNumberWatchOnDay(++currentNumberVideoWatchedOnDay);
    SetActiveCountDownTime(CheckDoneVideoWatchedOnDay());
}

// Translates by name, because the two enums are separate types; a kind without a case here becomes
// None, for which grant credits nothing.
BoostType UIWatchVideoGetGift::ResultType(RewardType type) {
    switch (type) {
        case RewardType::Gold: return BoostType::Gold;
        case RewardType::BlueBallBoost: return BoostType::BlueBallBoost;
        case RewardType::GreenBallBoost: return BoostType::GreenBallBoost;
        case RewardType::RedBallBoost: return BoostType::RedBallBoost;
        case RewardType::YellowBallBoost: return BoostType::YellowBallBoost;
        case RewardType::ThreeBallShow: return BoostType::ThreeBallShow;
        case RewardType::ShowMoreWay: return BoostType::ShowMoreWay;
        case RewardType::LockDevil: return BoostType::LockDevil;
        case RewardType::LockDead: return BoostType::LockDead;
        case RewardType::RainBow: return BoostType::RainBow;
        case RewardType::Dragon: return BoostType::Dragon;
        case RewardType::LocksubHolo: return BoostType::LocksubHolo;
        case RewardType::UnLimitTimePlay: return BoostType::UnLimitTimePlay;
        default: return BoostType::None;
    }
}

void UIWatchVideoGetGift::grant(const std::vector<RewardItem>& list) {
    lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();
    for (const RewardItem& item : list) {
        const int n = item.Number;
        const BoostType type = ResultType(item.Type);
        if (type == BoostType::Gold) {
            VariableSystem::AddCoin(n);
            LogManager::LogResource("source", kResourceItem, "", "gold", n, VariableSystem::LevelMax());
        } else if (type == BoostType::UnLimitTimePlay) {
            VariableSystem::AddUnlimitedTime(n);
            // The map is told after the time is added, so its check can see the new amount.
            if (MapController::instance) MapController::instance->CheckUnlimitTime();
        } else if (type != BoostType::None) {
            VariableSystem::AddBoost(type, n);
        }
        lstItemRewardResult->emplace_back(type,
                                          type == BoostType::UnLimitTimePlay ? minutes_text(n) : std::to_string(n));
    }
    if (Result_Pop* result = map_popup()) result->Init(&object(), true, lstItemRewardResult, false);
}

void UIWatchVideoGetGift::GetReward(int idBox) {
    const std::array<const std::vector<RewardItem>*, 4> lists{&lstVideoGift1, &lstVideoGift2, &lstVideoGift3,
                                                              &lstVideoGift4};
    // The box is marked before the test for all four below, so the fourth box ends the round in
    // the same call.
    if (idBox >= 1 && idBox <= 4) IsBoxOpen(idBox, true);
    grant(idBox >= 1 && idBox <= 4 ? *lists[static_cast<size_t>(idBox - 1)] : lstVideoGift1);
    if (!CheckGetAllReward()) return;
    currentNumberVideoWatched = 0;
    VideoNumberWatched(0);
    // The flags, both copies of the count and the bar are cleared before UpdateThis, because the
    // boxes reread their flags there and would otherwise still show as opened.
    for (int id = 1; id <= 4; ++id) IsBoxOpen(id, false);
    Prefs::set_float(kFill, 0);
    WatchVideoRound(WatchVideoRound() + 1);
    UpdateThis();
}

// ---- A box ----

void GiftBoxWatchAds::Open(int numberCurrent) {
    number = numberCurrent;
    // The saved flag decides, not the box's own field, so a new round makes the box closed again.
    isOpened = myParent && myParent->IsBoxOpen(Id);
    const bool ready = number >= numberMax;
    if (shake) {
        // The shake is stopped and the angle set back to 0 first, since a motion cut short could
        // leave the box tilted.
        shake->kill("Open");
        object().set_local_rotation(0);
        if (ready && !isOpened) shake->restart("Open");
    }
    if (myImage && arrSpriteBox.size() >= 2) {
        myImage->object().set_active(true);
        if (objNotify) objNotify->set_active(false);
        if (objTick) objTick->set_active(false);
        if (!ready) {
            myImage->set_picture(Sprites::get(arrSpriteBox[0]));
        } else if (isOpened) {
            myImage->object().set_active(false);
            if (objTick) objTick->set_active(true);
        } else {
            myImage->set_picture(Sprites::get(arrSpriteBox[1]));
            if (objNotify) objNotify->set_active(true);
        }
    }
    if (txtNumber)
        txtNumber->set_text(std::to_string(std::clamp(number, 0, numberMax)) + "/" + std::to_string(numberMax));
}

void GiftBoxWatchAds::_Click() {
    if (myParent) myParent->PlaySoundClick();
    if (number < numberMax || isOpened) return;
    // Set before GetReward, which may start a new round and reopen this box with isOpened false;
    // set afterwards, it would block the box for that round.
    isOpened = true;
    if (objTick) objTick->set_active(true);
    if (objNotify) objNotify->set_active(false);
    if (myImage) myImage->object().set_active(false);
    if (shake) shake->kill("Open");
    if (myParent) myParent->GetReward(Id);
}

// ---- The countdown ----

void AutoCountDownTimeOnDay::Running() {
    const LocalTime now = VariableSystem::GetNow();
    // Rounding down to the day and adding one gives the next midnight: at 22:30 that leaves 5400
    // seconds, and at exactly 00:00 a full 86400.
    const auto midnight = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
    countDownTime = std::chrono::duration<double>(midnight - now).count();
    isDone = false;
    isRun = true;
    object().set_active(true);
}

void AutoCountDownTimeOnDay::Close() {
    object().set_active(false);
}

void AutoCountDownTimeOnDay::on_disable() {
    // A hidden countdown doesn't tick; Running takes the remaining time from the clock again
    // instead of resuming the old value.
    isRun = false;
}

void AutoCountDownTimeOnDay::update() {
    if (!isRun) return;
    if (countDownTime > 0) {
        countDownTime -= Time::delta;
        // A long frame can take the time below zero, so the whole seconds are held at 0. For 5399
        // left, the fields become 1 hour, 29 minutes and 59 seconds.
        const long whole = std::max(0L, static_cast<long>(countDownTime));
        day = static_cast<int>(whole / 86400);
        hours = static_cast<int>((whole / 3600) % 24);
        minutes = static_cast<int>((whole / 60) % 60);
        seconds = static_cast<int>(whole % 60);
        if (txtTime) txtTime->set_text(timers::countdown_text(countDownTime));
    } else if (!isDone) {
        // The event fires on the frame after the time runs out, and the flag, set before the call,
        // keeps it to once per Running.
        isDone = true;
        if (eventDoneCountDown) eventDoneCountDown();
    }
}

}  // namespace gb
