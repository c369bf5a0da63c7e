// The login calendar: the day bookkeeping, the opening in two motions, the claim and the video bonus.

#include "daily/form_daily_reward.h"

#include "daily/calendar/daily_rewards_table.h"
#include "daily/calendar/day_daily_gift.h"
#include "daily/calendar/day_reward_daily_gift.h"
#include "daily/form_mission.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "island/ui_your_island.h"
#include "map/map_controller.h"
#include "map/menu_control.h"
#include "map/ui_connect_facebook.h"
#include "net/log_manager.h"
#include "net/remote_config_manager.h"
#include "net/torvo.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/services/social_network.h"
#include "platform/system/device.h"
#include "shop/hx_interface.h"
#include "ui/rewards/result_pop.h"

namespace gb {

namespace {
constexpr int kLoginAchievement = 5;
constexpr int kCalendarVideo = 7;

// Each link of the chain is tested before the next is followed, so a missing map, island or
// tutorial counts as not showing and lets the calendar open.
bool island_tutorial_showing() {
    MapController* map = MapController::instance.get();
    return map && map->uiYourIsland && map->uiYourIsland->uiTutorialYourIsland &&
           map->uiYourIsland->uiTutorialYourIsland->isOpened;
}
}  // namespace

void FormDailyReward::Open() {
    object().set_active(true);
    isOpened = true;
}

// The Facebook offer opens only with a map present and the player logged out. The running reveal
// is stopped before the object goes inactive, so no routine goes on changing the slots of a closed
// calendar.
void FormDailyReward::Close() {
    MapController* map = MapController::instance.get();
    if (map && map->UIConnectFacebook && !Services::social_network().logged_in())
        map->UIConnectFacebook->OpenLastDailyGift();
    m_reveal.stop();
    isOpened = false;
    object().set_active(false);
}

// The day is settled by SetVariable before the tutorial check, so a new day is recorded and the
// calendar moves on even when the tutorial keeps the form shut. Only the top part is shown here;
// the middle part waits for _DoneShowPopupTop, and the slots for _DoneShowPopupMiddle.
void FormDailyReward::Init() {
    auto managers = GameManagers::Instance();
    if (!managers || !managers->CheckOpenDailyGift()) return;
    SetVariable();
    set_shown(popupTop, false);
    set_shown(popupMiddle, false);
    for (auto& slot : lstDay)
        if (slot) slot->Close();
    SetDayReward(false);
    if (island_tutorial_showing()) return;
    Open();
    set_shown(popupTop, true);
    if (popupTopMotion) popupTopMotion->restart("Open");
}

// The first call on a new day of the year moves the calendar; later calls that day find keyPrevDay
// equal and change nothing. With day 4 saved and claimed, the next day shows 5; unclaimed, it
// stays at 4; a claimed day 30 wraps to 1.
void FormDailyReward::SetVariable() {
    const int dayOfYear = VariableSystem::DayOfYear();
    isNewDay = !Prefs::has(KeyData::keyPrevDay) || Prefs::get_int(KeyData::keyPrevDay) != dayOfYear;
    // A saved 0 becomes 1 and a saved 45 becomes 30, which keeps today - 1 within 0-29 wherever it
    // serves as an index.
    today = std::clamp(Prefs::get_int(KeyData::keygiftDailyPresent, 1), 1, kDays);
    if (isNewDay) {
        Prefs::set_int(KeyData::keyPrevDay, dayOfYear);
        // Either flag counts as a claim, because the video may be watched without the normal
        // claim. Both must be read before they are cleared below, or the day would never move on.
        if (VariableSystem::IsNormalClaimDailyGift() || VariableSystem::IsDailyGiftClaimed()) {
            today = today >= kDays ? 1 : today + 1;
            Prefs::set_int(KeyData::keygiftDailyPresent, today);
        }
        VariableSystem::IsDailyGiftClaimed(false);
        VariableSystem::IsNormalClaimDailyGift(false);
    }
    // This follows the video flag alone. After a normal claim it is still false, which leaves the
    // video bonus open.
    isClaimed = VariableSystem::IsDailyGiftClaimed();
}

void FormDailyReward::_DoneShowPopupTop() {
    set_shown(popupMiddle, true);
    if (popupMiddleMotion) popupMiddleMotion->restart("Open");
    if (dayReward) dayReward->Init(today, isClaimed);
}

void FormDailyReward::_DoneShowPopupMiddle() {
    SetListDay(0);
}

// Stopping the earlier reveal first keeps two routines from working on the slots at once.
void FormDailyReward::SetListDay(float delay) {
    m_reveal.stop();
    m_reveal = start_routine(IESetListDay(delay));
}

// Reveals the slots one by one, 0.05 s apart, so 30 filled slots take at least 1.5 s. With today =
// 4, slots 0-2 show as claimed, slot 3 as today's and slots 4-29 as not yet claimed. Empty slots
// are passed over without a wait.
Routine FormDailyReward::IESetListDay(float delay) {
    if (delay > 0) co_await seconds(delay);
    for (size_t i = 0; i < lstDay.size(); ++i) {
        if (!lstDay[i]) continue;
        co_await seconds(kSlotRevealSeconds);
        const int slot = static_cast<int>(i);
        if (slot < today - 1) {
            lstDay[i]->Claimed();
        } else if (slot == today - 1) {
            // The flags are read when the reveal reaches today's slot, so a claim made in the
            // meantime already shows. isClaimed alone would miss a normal claim.
            const bool done = VariableSystem::IsDailyGiftClaimed() || VariableSystem::IsNormalClaimDailyGift();
            done ? lstDay[i]->Claimed() : lstDay[i]->Selected();
        } else {
            lstDay[i]->NotClaimed();
        }
    }
}

// Sets the slots by the same rule as IESetListDay but without its waits, for the moment after a
// payment. A reveal still under way comes to the same states, since both read the same flags.
void FormDailyReward::show_slots_now() {
    const bool done = VariableSystem::IsDailyGiftClaimed() || VariableSystem::IsNormalClaimDailyGift();
    for (size_t i = 0; i < lstDay.size(); ++i) {
        if (!lstDay[i]) continue;
        const int slot = static_cast<int>(i);
        if (slot < today - 1 || (slot == today - 1 && done)) {
            lstDay[i]->Claimed();
        } else {
            slot == today - 1 ? lstDay[i]->Selected() : lstDay[i]->NotClaimed();
        }
    }
}

void FormDailyReward::SetDayReward(bool state) {
    if (!dayReward) return;
    state ? dayReward->Init(today, isClaimed) : dayReward->Close();
}

// The opening is counted even when Init returns without showing the calendar.
void FormDailyReward::_OpenClick() {
    VariableSystem::LoginSecondTimes(VariableSystem::LoginSecondTimes() + 1);
    Init();
}

void FormDailyReward::_CloseClick() {
    PlaySound(clipClose);
    if (popupTopMotion) popupTopMotion->restart("Close");
    if (popupMiddleMotion) popupMiddleMotion->restart("Close");
    // With a top motion the form stays active here, so that the closing motion can be seen;
    // without one it closes at once.
    if (!popupTopMotion) Close();
}

// The flag is set before anything is paid, so a second click stops at the guard. isClaimed also
// blocks the claim after a video that came first, because that video already paid both shares.
void FormDailyReward::ClaimClick() {
    if (VariableSystem::IsNormalClaimDailyGift() || isClaimed) return;
    VariableSystem::IsNormalClaimDailyGift(true);
    if (MapController::instance) {
        FormMission::AddAchievement(kLoginAchievement, 1);
    } else {
        DataCache::AddAchievmentCache(kLoginAchievement, 1, 0);
    }
    AddReward(1);
    DataCache::SaveAchievementCache(false);
    Prefs::flush();
    show_slots_now();
}

// Only requests the video; the payment is made in WatchVideoAdsX2RewardSuccessful.
void FormDailyReward::X2RewardClick() {
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kCalendarVideo);
}

void FormDailyReward::WatchVideoAdsX2RewardSuccessful() {
    if (isClaimed) return;  // the bonus is paid once a day
    // Both orders pay two shares in total. If a day's share is 50 coins, a claim pays 50 and the
    // video 50 more; a video without a claim pays 100 at once.
    AddReward(VariableSystem::IsNormalClaimDailyGift() ? 1 : 2);
    VariableSystem::IsDailyGiftClaimed(true);
    isClaimed = true;
    Prefs::flush();
    if (dayReward) dayReward->SetClaimed();
    show_slots_now();
}

void FormDailyReward::AddX2Reward() {
    AddReward(1);
}

void FormDailyReward::AddReward(int factor) {
    const DailyRewardsTable& table = daily_rewards();
    // With factor 2 on day 3 and coinsPerDay at 10, this gives 2 * 3 * 10 = 60 coins.
    const int coins = factor * today * table.coinsPerDay;
    VariableSystem::AddCoin(coins);
    lstItemRewardResult->emplace_back(BoostType::Gold, std::to_string(coins));
    LogManager::LogResource(FlowTypeName(FlowType::source), "dailyreward", "", "gold", coins,
                            VariableSystem::LevelMax());
    if (HX_Interface::Current) HX_Interface::Current->LogEvtString("Add_DailyGift_" + std::to_string(coins));
    // Day 1 reads row 0. Each booster listed is granted factor times, and a day with an empty row
    // pays coins only.
    for (BoostType type : table.calendarBoosters[static_cast<size_t>(today - 1)]) {
        VariableSystem::AddBoost(type, factor);
        lstItemRewardResult->emplace_back(type, std::to_string(factor));
    }
    ChangeFreeUser();
    start_routine(Torvo::IEUpdateDayActivity(Device::facts().unique_id, coins));
    // The reward is already booked by now, so having neither popup costs the player only the
    // display.
    Result_Pop* popup = nullptr;
    if (MapController::instance) {
        popup = MapController::instance->resultPopup.get();
    } else if (MenuControl::instance) {
        popup = MenuControl::instance->resultPop.get();
    }
    if (popup) popup->Init(&object(), true, lstItemRewardResult, false);
}

// Moves a player from type 0 to type 1 once both the saved calendar day and the coins spent reach
// the remote limits; a value equal to its limit is enough. Setting the type to 1 makes later calls
// return at the first test, so the change is not sent again.
void FormDailyReward::ChangeFreeUser() {
    const DataRemote& remote = RemoteConfigManager::Config();
    if (HX_Interface::IsTypeUser() != 0 ||
        Prefs::get_int(KeyData::keygiftDailyPresent, 1) < remote.ConditionFreeUserDayActivity ||
        Prefs::get_int(KeyData::keyCoinsSpendAll) < remote.ConditionFreeUserCoinSpend)
        return;
    start_routine(Torvo::IESendTypeUser(Device::facts().unique_id, 1));
    HX_Interface::IsTypeUser(1);
}

}  // namespace gb
