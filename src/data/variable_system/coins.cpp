/*
 * Keeps the coin balance and the records that follow from spending it. Each change of balance goes
 * through the Coins setter, which updates the copy in memory, saves it and flushes. Spending also
 * advances two saved totals, one for the milestone events and one for the free-user rule, and each
 * total must be written before the step that depends on it.
 */
#include <array>

#include "daily/form_mission.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "net/analytics_server.h"
#include "net/remote_config_manager.h"
#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/system/device.h"
#include "shop/hx_interface.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
struct SpendMilestone {
    int coins;
    std::string_view flag;
    std::string_view event;
};
// Lowest first: one spend may pass several, each logged once per install.
constexpr std::array<SpendMilestone, 5> kMilestones = {{
    {300, KeyData::keyEventSpendCoin300, "Ad_SpendCoins_300"},
    {450, KeyData::keyEventSpendCoin450, "Ad_SpendCoins_450"},
    {700, KeyData::keyEventSpendCoin700, "Ad_SpendCoins_700"},
    {900, KeyData::keyEventSpendCoin900, "Ad_SpendCoins_900"},
    {1400, KeyData::keyEventSpendCoin1400, "Ad_SpendCoins_1400"},
}};
constexpr int kCoinsSpentAchievement = 7;
constexpr int kFreeUserType = 1;

void log_milestones(int spent) {
    for (const auto& milestone : kMilestones) {
        // The table must stay in ascending order, since the first amount not reached ends the
        // search. With 280 spent before and 200 now, the total of 480 logs 300 and 450 and stops
        // at 700.
        if (spent < milestone.coins) return;
        if (Prefs::get_int(milestone.flag, -1) > 0) continue;
        Prefs::set_int(milestone.flag, 1);
        VariableSystem::LogEventString(milestone.event);
    }
}

// A player who keeps coming and spending without paying is reported as a free user, once.
void apply_free_user_rule() {
    // A non-zero type means the player is already classified, so the rule ends here. Setting the
    // type at the end of this function is what keeps later spends from reporting again.
    if (HX_Interface::IsTypeUser() != 0) return;
    const auto& config = RemoteConfigManager::Config();
    if (Prefs::get_int(KeyData::keygiftDailyPresent) < config.ConditionFreeUserDayActivity) return;
    if (Prefs::get_int(KeyData::keyCoinsSpendAll) < config.ConditionFreeUserCoinSpend) return;
    try {
        if (auto* owner = LocalizationManager::instance.get())
            owner->start_routine(Torvo::IESendTypeUser(Device::facts().unique_id, kFreeUserType));
    } catch (const std::exception& error) {
        log::warn("The free-user report did not start: {}", error.what());
    }
    HX_Interface::IsTypeUser(kFreeUserType);
}
}  // namespace

int VariableSystem::Coins() {
    return m_coins;
}

void VariableSystem::Coins(int value) {
    m_coins = value;
    Prefs::set_int(KeyData::keyCoin, value);
    Prefs::flush();
}

void VariableSystem::AddCoin(int value) {
    // The sum starts from the copy in memory, not from the preferences, so Start must have loaded
    // the balance first.
    Coins(m_coins + value);
    if (auto* profile = AnalyticsServer::instance.get()) profile->CoinsCollect(profile->CoinsCollect() + value);
}

void VariableSystem::SpendCoins(int value) {
    const int spent = Prefs::get_int(KeyData::keyCountSpendCoin) + value;
    Prefs::set_int(KeyData::keyCountSpendCoin, spent);
    log_milestones(spent);
    Coins(m_coins - value);
    if (auto* profile = AnalyticsServer::instance.get()) profile->CoinsSpend(profile->CoinsSpend() + value);
    // Saved before the free-user rule runs, because the rule reads this key and the present spend
    // has to count towards its threshold.
    Prefs::set_int(KeyData::keyCoinsSpendAll, Prefs::get_int(KeyData::keyCoinsSpendAll) + value);
    apply_free_user_rule();
    FormMission::AddAchievement(kCoinsSpentAchievement, value);
}

void VariableSystem::LogEventString(std::string_view str) {
    if (auto* hub = HX_Interface::Current.get()) hub->LogEvtString(str);
}

}  // namespace gb
