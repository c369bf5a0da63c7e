/*
 * Converts between instants and calendar readings in the device's time zone by asking the C
 * library for the zone's offset alone. The ticks are carried around that call, so 100 ns survive
 * although the library counts whole seconds.
 */
#include "platform/system/date_time.h"

#include <ctime>

namespace gb {

namespace {
using std::chrono::floor;
using std::chrono::seconds;
}  // namespace

LocalTime to_local(SystemTime instant) {
    // Floored, so the part cut off is never negative: half a second before 1970 becomes second -1
    // plus 0.5.
    const auto whole = floor<seconds>(instant);
    const std::time_t t = whole.time_since_epoch().count();
    std::tm local{};
    localtime_r(&t, &local);
    return LocalTime{(instant - whole) + Ticks(seconds(t + local.tm_gmtoff))};
}

SystemTime from_local(LocalTime reading) {
    const auto whole = floor<seconds>(reading);
    const std::chrono::local_days day = floor<std::chrono::days>(whole);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{whole - day};
    std::tm fields{};
    fields.tm_year = static_cast<int>(date.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    fields.tm_hour = static_cast<int>(clock.hours().count());
    fields.tm_min = static_cast<int>(clock.minutes().count());
    fields.tm_sec = static_cast<int>(clock.seconds().count());
    // A negative value leaves it to mktime to work out whether summer time applies.
    fields.tm_isdst = -1;
    // mktime sets the zone's offset in force at that reading.
    if (std::mktime(&fields) == -1 && fields.tm_gmtoff == 0) return SystemTime{reading.time_since_epoch()};
    return SystemTime{reading.time_since_epoch() - Ticks(seconds(fields.tm_gmtoff))};
}

}  // namespace gb
