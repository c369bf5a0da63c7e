/*
 * Shows the days-left and coins texts it is given and pays the subscription's daily coins on a
 * tap. The day stored in the preferences limits the payment: OnGet compares it with today, pays,
 * stores today and closes.
 */
#include "shop/form_sub_iap.h"

#include "data/key_data.h"
#include "data/variable_system.h"
#include "net/log_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "shop/coin_shop_table.h"
#include "shop/sub_iap_days.h"
#include "ui/rewards/result_pop.h"

namespace gb {

void FormSubIAP::Open(const std::string& daysLeft, const std::string& coins) {
    SetTextDayLeft(daysLeft);
    SetTextCoin(coins);
    FormBase::Open();
}

void FormSubIAP::SetTextDayLeft(const std::string& str) {
    if (txtDayLeft) txtDayLeft->set_text(str);
}

void FormSubIAP::SetTextCoin(const std::string& str) {
    if (txtCoins) txtCoins->set_text(str);
}

void FormSubIAP::OnGet() {
    // With a stored day of 120, a tap on day 120 pays nothing, nor does one on day 119 after the
    // clock went back; day 121 pays.
    const int today = sub_iap::Today();
    // The form stays up a moment after the claim: a second tap must not pay again.
    if (Prefs::get_int(KeyData::keyDayStartSubIAP) >= today) return;
    const int coins = CoinShop().subscriptionDailyCoins;
    VariableSystem::AddCoin(coins);
    LogManager::LogResource("source", "subiap", "", "gold", coins, VariableSystem::LevelMax());
    auto lines = std::make_shared<std::vector<ItemRewardResult>>();
    lines->push_back({BoostType::Gold, std::to_string(coins)});
    Prefs::set_int(KeyData::keyDayStartSubIAP, today);
    if (iapResult) iapResult->Init(&object(), true, lines, false);
    Close();
}

}  // namespace gb
