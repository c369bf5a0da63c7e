/*
 * Runs a timed recruiting window and pays gift boxes by the number of shared users created inside
 * it. Opening saves the window's two bounds if there are none, starts the countdown and launches a
 * delayed routine that filters the users, fills the bar and hands the count to the boxes. A tap on
 * a reached box leads to AddReward, which saves the claim flag that the box reads at the next
 * count. When the countdown ends, the flags are cleared and new bounds are saved, so counting
 * begins again.
 */
#include "social/ui_share_link.h"

#include <charconv>
#include <chrono>

#include "boosters/boost_shop.h"
#include "daily/wheel/form_lucky_wheel.h"
#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/pre_game_over.h"
#include "map/level_screens/form_pre_game_over.h"
#include "map/map_controller.h"
#include "net/log_manager.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/form_popup_no_coin.h"
#include "shop/hx_ads.h"
#include "social/recruit/recruit_box.h"
#include "ui/localization/localization_manager.h"
#include "ui/rewards/result_pop.h"
#include "ui/time/time_convert.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
// Accepts a number only when it is the whole text: for "12a" the parse stops at the letter, short
// of the end, and the result is nullopt, as it is for empty text.
std::optional<int64_t> millis_of(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

int64_t now_millis() {
    return TimeConvert::ConvertToUnixTime(Clock::device_now());
}
}  // namespace

double UIShareLink::GetRemainingTime() {
    using namespace std::chrono;
    const LocalTime now = VariableSystem::GetNow();
    const auto day = floor<days>(now);
    const hh_mm_ss clock{floor<std::chrono::seconds>(now - day)};
    // c_encoding counts Sunday as 0 and Saturday as 6, so the day term falls to zero on Saturday.
    // The result is in fractional hours.
    const int d = static_cast<int>(weekday{day}.c_encoding());
    return (6 - d) * 24.0 + (48 - clock.hours().count()) + (60 - clock.minutes().count()) / 60.0 +
           (60 - clock.seconds().count()) / 3600.0;
}

void UIShareLink::SetTime() {
    using namespace std::chrono;
    Prefs::set_text(KeyData::keyRecruitFriendFirstTime, std::to_string(now_millis()));
    const LocalTime end =
        VariableSystem::GetNow() + duration_cast<Ticks>(duration<double, std::ratio<3600>>(GetRemainingTime()));
    Prefs::set_text(KeyData::keyRecruitFriendLastTime, std::to_string(TimeConvert::ConvertToUnixTime(end)));
}

// Both bounds are inclusive. A missing or unreadable time makes the user not count, and the three
// optionals are tested before they are read.
bool UIShareLink::InWindow(const SharedUser& user) {
    const auto created = millis_of(user.created);
    const auto first = millis_of(Prefs::get_text(KeyData::keyRecruitFriendFirstTime));
    const auto last = millis_of(Prefs::get_text(KeyData::keyRecruitFriendLastTime));
    return created && first && last && *first <= *created && *created <= *last;
}

void UIShareLink::Open() {
    FormBase::Open();
    // The first opening starts the window; later ones keep the saved bounds until _DoneCountDown
    // replaces them.
    if (Prefs::get_text(KeyData::keyRecruitFriendFirstTime).empty()) SetTime();
    if (countDownTime && !countDownTime->countDowns.empty()) {
        countDownTime->SetKeyName(0, kTimeKey);
        countDownTime->SetInitTime(0, static_cast<float>(GetRemainingTime()), Times::None);
        countDownTime->Init(true);
    }
    start_routine(IECount());
}

Routine UIShareLink::IECount() {
    lstInstalledFriend.clear();
    // The countdown's own check also waits; an expired window is renewed before the count reads it.
    co_await seconds(kCountDelay);
    co_await next_frame();
    // Without the referral service the list stays empty and the count is 0, which makes the first
    // box show its preview.
    if (HX_FB_Analytics* referrals = HX_FB_Analytics::Instance.get())
        for (const SharedUser& user : referrals->lstSharedUser)
            if (InWindow(user)) lstInstalledFriend.push_back(user);
    const int count = static_cast<int>(lstInstalledFriend.size());
    if (txtInstalledFriendNumber)
        txtInstalledFriendNumber->set_text(std::to_string(count) + "/" + std::to_string(recruitMax));
    // The guard keeps the division from a zero maximum, and the min stops the bar at full: 7
    // friends of 5 give 1.0, while the text still reads 7/5 and the boxes get 7.
    if (recruitMax > 0) start_routine(IEFillBar(std::min(count, recruitMax) / static_cast<float>(recruitMax)));
    GiftBoxInit(count);
}

// Fills by the length of each physics step, so a full bar takes about one second and a target of
// 0.6 about 0.6 seconds. The image is tested again after each wait, since it may be gone by then.
Routine UIShareLink::IEFillBar(float target) {
    if (!imgRecruitLoadedBar) co_return;
    float fill = 0;
    imgRecruitLoadedBar->set_fill_amount(0);
    while (fill < target) {
        co_await physics_step();
        fill += Time::fixed_delta;
        if (imgRecruitLoadedBar) imgRecruitLoadedBar->set_fill_amount(std::min(fill, target));
    }
}

// Sets the boxes from the count and remembers the zero-based position of the one showing its
// preview. When none does, for instance with all five reached, objNotGiftBox is shown in its
// place.
void UIShareLink::GiftBoxInit(int count) {
    if (lstRecruitBox.empty() || !objNotGiftBox) return;
    bool anyShown = false;
    for (size_t i = 0; i < lstRecruitBox.size(); ++i) {
        RecruitBox* box = lstRecruitBox[i].get();
        if (!box) continue;
        box->Init(count);
        if (box->RecruitType() == RecruitBoxType::Show) {
            idGiftBoxSelected = static_cast<int>(i);
            anyShown = true;
        }
    }
    objNotGiftBox->set_active(!anyShown);
}

std::string UIShareLink::GiftText(const ShareGift& gift) {
    // For UnLimitTimePlay the number is minutes and is written as a time; other gifts show a plain
    // amount.
    return gift.Type == BoostType::UnLimitTimePlay ? TimeConvert::MinutesConvertDateTimeString(gift.Number)
                                                   : std::to_string(gift.Number);
}

// Clears the claims and moves the window's start to now, so friends created earlier drop out of
// the next count and the boxes can be earned again.
void UIShareLink::_DoneCountDown() {
    if (countDownTime) countDownTime->ResetAllTime(0);
    for (int box = 1; box <= 5; ++box) Prefs::set_int("RecruitGiftBox" + std::to_string(box) + "Received", 0);
    SetTime();
}

void UIShareLink::ResetCountDownTimePack() {
    if (countDownTime) countDownTime->ResetAllTime(0);
}

void UIShareLink::_GiftBoxClick(int id) {
    PlaySound(clipBtnClick);
    // The click passes ids from 1, while the list and idGiftBoxSelected count from 0.
    const int p = id - 1;
    if (p < 0 || p >= static_cast<int>(lstRecruitBox.size()) || !lstRecruitBox[static_cast<size_t>(p)]) return;
    RecruitBox& tapped = *lstRecruitBox[static_cast<size_t>(p)];
    // A box that cannot be claimed only moves the selection: a locked one opens its preview and the open one closes.
    if (tapped.RecruitType() != RecruitBoxType::Complete) {
        if (p == idGiftBoxSelected) return;
        idGiftBoxSelected = p;
    }
    bool allReached = true;
    for (const Ref<RecruitBox>& box : lstRecruitBox) {
        if (!box || box->RecruitType() == RecruitBoxType::Received) continue;
        // Read before Selected changes the tapped box, so a box being claimed still counts as
        // reached. Boxes already received are skipped above and do not affect the result.
        allReached = allReached && box->RecruitType() == RecruitBoxType::Complete;
        if (box.get() == &tapped) {
            // Has to be read before Selected, which turns Complete into Received; read afterwards
            // it would be false and nothing would be paid.
            const bool claims = box->RecruitType() == RecruitBoxType::Complete;
            box->Selected();
            if (claims) AddReward(*box);
        } else {
            box->UnSelected();
        }
    }
    if (objNotGiftBox) objNotGiftBox->set_active(allReached);
}

// Saves the claim, adds the gifts, then shows them. Box indexes start at 1 and gift lists at 0, so
// box 3 takes list 2.
void UIShareLink::AddReward(RecruitBox& box) {
    Prefs::set_int("RecruitGiftBox" + std::to_string(box.index) + "Received", 1);
    auto managers = GameManagers::Instance();
    const ShareLinkGift* gifts = managers ? managers->GetRecruitGift(box.index - 1) : nullptr;
    if (!gifts || gifts->lstGift.empty()) return;
    auto lines = std::make_shared<std::vector<ItemRewardResult>>();
    for (const ShareGift& gift : gifts->lstGift) {
        lines->emplace_back(gift.Type, GiftText(gift));
        if (gift.Type == BoostType::Gold)
            LogManager::LogResource("source", "Qua_Recruit_New_Friend", "", "gold", gift.Number,
                                    VariableSystem::LevelMax());
        VariableSystem::AddBoost(gift.Type, gift.Number);
    }
    // The map's popup is preferred and the level's is used when there is no map. With neither, the
    // gifts have already been added and just the display is left out.
    Result_Pop* popup = nullptr;
    if (MapController* map = MapController::instance.get())
        popup = map->resultPopup.get();
    else if (GamePlay* level = GamePlay::Instance.get())
        popup = level->popupResultPop.get();
    if (popup) popup->Init(&box.object(), true, lines, false);
}

void UIShareLink::_RecruitClick() {
    PlaySound(clipBtnClick);
    if (!HX_FB_Analytics::Instance || !LocalizationManager::instance) return;
    HX_FB_Analytics::Instance->DynamicLinkShare(LocalizationManager::instance->GetLocalizedValue(
        Key::ThisGameIsSoAwesomePleaseDownloadAndPlayWithMeDownloadHere));
}

// Leads back to the form named in strPopupOpen: the wheel on the map, the booster shop or the
// pre-game-over form in a level. The mark is reset to "default" before reopening, so a later close
// does not open that form again. Close comes last, so its isOpened checks see the state after the
// reopening.
void UIShareLink::_CloseClick() {
    PlaySound(clipBtnClick);
    if (MapController* map = MapController::instance.get()) {
        if (map->formNocoin && map->formNocoin->strPopupOpen.find("luckywheel") != std::string::npos) {
            map->formNocoin->strPopupOpen = "default";
            if (map->formLuckyWheelNormal) map->formLuckyWheelNormal->Open();
        }
    } else if (GamePlay* level = GamePlay::Instance.get(); level && level->formNoCoin) {
        // A reference, so assigning "default" changes the form's own field.
        std::string& origin = level->formNoCoin->strPopupOpen;
        if (origin.find("boostershop") != std::string::npos) {
            origin = "default";
            if (level->formBoosterShop) level->formBoosterShop->Open();
        } else if (origin.find("pregameover") != std::string::npos) {
            origin = "default";
            if (level->formPreGameOver) level->formPreGameOver->Open();
        }
    }
    Close();
}

// Inside a level, brings the ad back when the booster shop or the offer is open as this form goes
// away.
void UIShareLink::Close() {
    if (GamePlay* level = GamePlay::Instance.get()) {
        const bool shopOpen = level->formBoosterShop && level->formBoosterShop->isOpened;
        const bool offerOpen = level->popUpPreGameOver && level->popUpPreGameOver->isOpened;
        if ((shopOpen || offerOpen) && HX_Ads::Current) HX_Ads::Current->ShowMRec();
    }
    FormBase::Close();
}

}  // namespace gb
