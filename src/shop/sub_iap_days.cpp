/*
 * Keeps the subscription as two day numbers in the prefs; SavePurchase() writes them and
 * ClaimDue() compares them with the day passed in.
 */
#include "shop/sub_iap_days.h"

#include <chrono>

#include "data/key_data.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"

namespace gb::sub_iap {

int OleDay(LocalTime time) {
    using namespace std::chrono;
    constexpr local_days kOleEpoch{year{1899} / December / 30};
    // Rounding down drops the time of day, so morning and evening give the same number.
    return static_cast<int>(floor<days>(time - kOleEpoch).count());
}

int Today() {
    return OleDay(VariableSystem::GetNow());
}

void SavePurchase(int today, int days) {
    const int end = Prefs::get_int(KeyData::keyDayEndSubIAP);
    // The last day still counts as running: with end 100 and 7 days bought, today 100 gives 107,
    // but today 101 gives 108.
    const bool running = Prefs::has(KeyData::keyDayStartSubIAP) && end - today >= 0;
    Prefs::set_int(KeyData::keyDayEndSubIAP, running ? end + days : today + days);
    Prefs::set_int(KeyData::keyDayStartSubIAP, today);
}

bool ClaimDue(int today) {
    if (!Prefs::has(KeyData::keyDayStartSubIAP)) return false;
    if (Prefs::get_int(KeyData::keyDayEndSubIAP) - today < 0) return false;
    return Prefs::get_int(KeyData::keyDayStartSubIAP) < today;
}

}  // namespace gb::sub_iap
