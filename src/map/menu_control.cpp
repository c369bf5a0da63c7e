/*
 * Takes the player from the start of the menu to the map. The start clears the day's keys, loads
 * the caches and schedules StartScene, which offers the daily gift and then either the update
 * prompt or the other start-up prompts and the user check. Saved preferences carry the state
 * between runs and decide which of these steps still apply. Leaving goes through LoadMap, whose
 * routine plays the sound, shows the overlay and loads the scene.
 */
#include "map/menu_control.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <string>

#include "daily/form_daily_reward.h"
#include "daily/timer_manager.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "map/menu/form_policy.h"
#include "map/menu/form_update.h"
#include "net/analytics_server.h"
#include "net/remote_config_manager.h"
#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/system/device.h"
#include "shop/coin_shop_table.h"
#include "shop/form_sub_iap.h"
#include "shop/hx_interface.h"
#include "social/felbo.h"
#include "ui/audio/sound_base.h"
#include "ui/developer/ui_hack.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr std::string_view kNextDaily = "keyNextDaily";
constexpr std::string_view kLauchedPolicy = "LauchedPolicy";
constexpr std::string_view kSendDataTracking = "SendDataTracking";
constexpr std::string_view kGiftDailyPresent = "keygiftDailyPresent";
// These keys are erased on a new day, while the pack keys in CheckResetDailyMission are written
// back to 0.
constexpr const char* kDayBoundKeys[] = {"Missiondayly_data_key", "GiftedAll2", "GiftedAll5", "GiftedAll7",
                                         "countDailyAll"};
constexpr int kSpendPacks = 4;
constexpr float kSelectDelay = 0.4f;
constexpr float kLoadingDelay = 0.1f;
constexpr const char* kMapScene = "mapNew";

// Whole days since 30 December 1899, as the subscription keys count them.
int OleDay(LocalTime now) {
    using namespace std::chrono;
    constexpr local_days kOleEpoch{year{1899} / December / 30};
    // Rounding down drops the time of day, so the number changes at local midnight. 31 December
    // 1899 gives 1 and 1 January 1900 gives 2.
    return static_cast<int>(floor<days>(now - kOleEpoch).count());
}
}  // namespace

double MenuControl::ParseVersion(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be used up. For "1.4.2" the reading stops after 1.4 with ".2"
    // left over, so the result is 0, and an empty text fails with an error.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

void MenuControl::awake() {
    if (!instance) instance = Ref<MenuControl>(*this);
}

void MenuControl::on_destroy() {
    if (instance.get() == this) instance = {};
}

void MenuControl::start() {
    if (auto managers = GameManagers::Instance()) managers->LastWeekPush();
    VariableSystem::Start();
    if (btnFb) btnFb->set_active(false);
    if (objAddCoinFb) objAddCoinFb->set_active(false);
    // The reset must stay ahead of the loads below, so that they run after the old day's keys are
    // gone.
    CheckResetDailyMission();
    DataCache::GetInforUser();
    DataCache::GetLevelData();
    DataCache::GetDataRacerTournament();
    DataCache::GetDataUsingItem();
    DataCache::GetAchievementCacheData();
    DataCache::GetMissionDailyCache();
    Felbo::FBInit();
    if (SoundBase::Instance) SoundBase::Instance->playmusicmenu();
    after(kStartDelay, &MenuControl::StartScene);
    // The flag lives outside this controller, so coming back to the menu logs no second session
    // start while it is set.
    if (!VariableSystem::isLogSessionStart) {
        VariableSystem::isLogSessionStart = true;
        HX_Interface::LogSessionStart();
    }
}

void MenuControl::CheckResetDailyMission() {
    const int today = VariableSystem::DayOfYear();
    // Any different day number counts as a new day, even a lower one. That carries the turn of the
    // year, where 365 is followed by 1. A missing key also leads to a reset.
    if (Prefs::has(kNextDaily) && Prefs::get_int(kNextDaily) == today) return;
    Prefs::set_int(kNextDaily, today);
    for (const char* key : kDayBoundKeys) Prefs::erase(key);
    // Days of activity are counted only while the player is logged in, and at most once for each
    // reset.
    if (Felbo::IsLoggedIn()) {
        const int days = Prefs::get_int(KeyData::KeyDaysActivity) + 1;
        Prefs::set_int(KeyData::KeyDaysActivity, days);
        if (AnalyticsServer::instance) AnalyticsServer::instance->daysActivity = days;
    }
    Prefs::set_int("keyOpenPackSpendUser", 0);
    Prefs::set_int("ShowedInDayFreePack", 0);
    // Covers the keys ending in _0 to _3.
    for (int i = 0; i < kSpendPacks; ++i) {
        Prefs::set_int("keyBoughtPackSpend_" + std::to_string(i), 0);
        Prefs::set_int("ShowedInDaySpendPack_" + std::to_string(i), 0);
    }
}

// The gift comes first and is offered even when an update is due. A due update then ends the step,
// so the prompts, the timer flag and the user check are all skipped.
void MenuControl::StartScene() {
    if (auto managers = GameManagers::Instance()) ++managers->LoginGameNumber;
    InitDailyGift();
    if (CheckUpdateApp()) return;
    // A failure in the prompts is only logged, and the user check below still runs. The timer flag
    // is set only if the prompts got through.
    try {
        StartPrompts();
        TimerManager::isCanCheck = true;
    } catch (const std::exception& e) {
        log::debug("fail startScene: {}", e.what());
    }
    CheckUser();
}

void MenuControl::StartPrompts() {
    // The policy notice and the subscription claim never open in the same start. The flag is saved
    // as soon as the notice has been asked for, not when the player closes it.
    if (Prefs::get_int(kLauchedPolicy) == 0) {
        if (formPolicy) formPolicy->Open();
        Prefs::set_int(kLauchedPolicy, 1);
    } else {
        CheckSubIAP();
    }
    if (Prefs::get_int(kSendDataTracking) == 0) {
        // Saved before the request starts, so later starts do not send it again, whatever became
        // of it.
        Prefs::set_int(kSendDataTracking, 1);
        start_routine(Torvo::CreateDataTracking(Device::facts().unique_id, "Android"));
    }
}

void MenuControl::InitDailyGift() {
    if (!VariableSystem::IsDailyGiftClaimed() && UIDailyGift) UIDailyGift->Init();
}

bool MenuControl::CheckUpdateApp() {
    const double remote = RemoteConfigManager::Config().Version;
    // The remote value is a float; compare at its own precision so that 1.4 is not above "1.4".
    if (static_cast<float>(remote) <= static_cast<float>(ParseVersion(Device::facts().app_version))) return false;
    // The result is true even when no form is bound, so a due update holds back the other prompts
    // either way.
    if (formUpdate) formUpdate->Open();
    return true;
}

// Opens the daily claim from the day after the start day up to and including the end day. With
// start 100 and end 130, day 100 shows nothing, day 101 shows 29 days left, day 130 shows the done
// text and day 131 nothing.
void MenuControl::CheckSubIAP() {
    if (!Prefs::has(KeyData::keyDayStartSubIAP)) return;
    const int today = OleDay(VariableSystem::GetNow());
    const int daysLeft = Prefs::get_int(KeyData::keyDayEndSubIAP) - today;
    if (daysLeft < 0) return;
    if (Prefs::get_int(KeyData::keyDayStartSubIAP) >= today) return;
    if (!formSubIAP) return;
    // The last day's claim reads "Done" in the player's language.
    const LocalizationManager* words = LocalizationManager::instance.get();
    // The translation is used only once the localization manager exists and is ready; until then
    // the English word stands in.
    const std::string done = words && words->GetIsReady() ? words->GetLocalizedValue(Key::Done) : "Done";
    formSubIAP->Open(daysLeft == 0 ? done : std::to_string(daysLeft),
                     std::to_string(daysLeft * CoinShop().subscriptionDailyCoins));  // what each claim pays
}

// Moves a user of type 0 to type 1 once both the activity and the coin spending reach their remote
// limits. Exactly reaching a limit is enough. The type is set without waiting for the request to
// finish.
void MenuControl::CheckUser() {
    if (HX_Interface::IsTypeUser() != 0) return;
    const auto& config = RemoteConfigManager::Config();
    if (Prefs::get_int(kGiftDailyPresent) < config.ConditionFreeUserDayActivity) return;
    if (Prefs::get_int(KeyData::keyCoinsSpendAll) < config.ConditionFreeUserCoinSpend) return;
    start_routine(Torvo::IESendTypeUser(Device::facts().unique_id, 1));
    HX_Interface::IsTypeUser(1);
}

void MenuControl::LoadMap() {
    // A second press while the map is loading must not start a second load. The flag is not
    // cleared in this class.
    if (isPlay) return;
    isPlay = true;
    Felbo::UserId = Prefs::get_text(DataCache::FB_ID);
    Felbo::UserName = Prefs::get_text(DataCache::FB_USER);
    start_routine(IEStartLoadMap());
}

// The scene load begins about half a second after the press: 0.4 seconds after the sound starts,
// then 0.1 more so that the overlay can be drawn before loading starts.
Routine MenuControl::IEStartLoadMap() {
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->ui_select);
    co_await seconds(kSelectDelay);
    if (loading) loading->set_active(true);
    co_await seconds(kLoadingDelay);
    LoadScene(kMapScene);
}

void MenuControl::LoadScene(std::string name) {
    start_routine(loadAsync(std::move(name)));
}

// The name is held by value, so it lives as long as the routine does.
Routine MenuControl::loadAsync(std::string name) {
    auto load = Scenes::load_async(name);
    while (!load->done) co_await next_frame();
}

void MenuControl::LoginFacebook() {
    // Does nothing until the social service is initialised, or when the player is already logged
    // in.
    if (!Felbo::isInit || Felbo::IsLoggedIn()) return;
    Felbo::FBLogin();
    CheckFb();
}

void MenuControl::CheckFb() {
    if (btnFb) btnFb->set_active(false);
    if (objAddCoinFb) objAddCoinFb->set_active(false);
}

void MenuControl::SetIAPLoadingActive(bool active) {
    if (iapLoading) iapLoading->set_active(active);
}

// Presses with id 0 raise the count. A press with another id opens the developer screen only when
// the count is exactly kHackTaps, and then starts the count over.
void MenuControl::_HackClick(int id) {
    log::debug("===============> Hack{}", id);
    if (id == 0) {
        ++countHack;
    } else if (countHack == kHackTaps) {
        countHack = 0;
        if (UIHack) UIHack->Open();
    }
}

// A developer button; the scene leaves it unbound.
void MenuControl::_OnClickPush() {
    start_routine(Torvo::IEPushEvent());
}

void MenuControl::update() {
    if (!Input::key_down("Tab")) return;
    log::debug("========> On Popup Hack");
    if (UIHack) UIHack->Open();
}

}  // namespace gb
