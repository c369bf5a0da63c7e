/*
 * Recognises a new day by comparing today's number within the year with the one saved in Prefs.
 */
#include "ui/time/legacy/detect_fist_time.h"

#include <chrono>

#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"

namespace gb {

namespace {
// Counts from 1, so 1 January gives 1 and 1 March gives 60, or 61 in a leap year.
int day_of_year() {
    using namespace std::chrono;
    const local_days today = floor<days>(Clock::device_local_now());
    const local_days new_year{year_month_day(today).year() / January / 1};
    return static_cast<int>((today - new_year).count()) + 1;
}
}  // namespace

void DetectFistTime::ResetNewDay() {
    const int today = day_of_year();
    if (Prefs::get_int(kLastDayKey) == today) return;
    Prefs::set_int(kClickCountKey, 0);
    Prefs::set_int(kLastDayKey, today);
}

bool DetectFistTime::detectFistStarttoday(std::string_view str) {
    const int saved = Prefs::get_int(str), today = day_of_year();
    // No day has the number 0, so a stored 0 counts as not asked yet.
    if (saved != 0 && saved == today) return false;
    Prefs::set_int(str, today);
    return true;
}

}  // namespace gb
