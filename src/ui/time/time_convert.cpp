/*
 * Conversions go through one common measure, milliseconds per unit, except for the few pairs that
 * have a ratio of their own. Dates pass between Unix milliseconds and clock ticks, with the
 * device's zone applied on the local side. The methods keep no state, but the year's length and
 * the week are read from the device clock at the call, so the same arguments can give another
 * result on another day.
 */
#include "ui/time/time_convert.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "platform/system/clock.h"

namespace gb {

namespace {
using namespace std::chrono;

constexpr double kMsPerDay = 86400000.0;

// Milliseconds in one unit; 0 for units that have none.
double milliseconds_in(TimeType unit) {
    switch (unit) {
        case TimeType::Year: return kMsPerDay * TimeConvert::DayOnYear();
        case TimeType::Month: return kMsPerDay * 30;
        case TimeType::Week: return kMsPerDay * 7;
        case TimeType::Day: return kMsPerDay;
        case TimeType::Hours: return 3600000.0;
        case TimeType::Minutes: return 60000.0;
        case TimeType::Seconds: return 1000.0;
        case TimeType::Miniseconds: return 1.0;
        case TimeType::None: break;
    }
    // Reached by None and by values outside the enumerators; Convert takes the 0 as its sign to
    // refuse.
    return 0;
}

// The pairs with ratios of their own, rather than through days.
struct Ratio {
    TimeType from, to;
    double factor;
};
constexpr Ratio kOwnRatios[] = {
    {TimeType::Year, TimeType::Month, 12},
    {TimeType::Month, TimeType::Year, 1.0 / 12},
    {TimeType::Month, TimeType::Week, 4},
    {TimeType::Week, TimeType::Month, 0.25},
};
}  // namespace

int TimeConvert::DayOnYear() {
    const year_month_day today{floor<days>(Clock::device_now())};
    return today.year().is_leap() ? 366 : 365;
}

double TimeConvert::Convert(double time, TimeType type, TimeType convertType) {
    const double from = milliseconds_in(type), to = milliseconds_in(convertType);
    // Tested before the equal units, so None to None also gives -1, and the division at the end
    // never meets a zero divisor.
    if (from == 0 || to == 0) return -1;
    if (type == convertType) return time;
    // Must come before the general rule, which counts a month as 30 days: 2 months give 8 weeks
    // here, not 60 / 7 or about 8.57.
    for (const Ratio& ratio : kOwnRatios)
        if (ratio.from == type && ratio.to == convertType) return time * ratio.factor;
    return time * from / to;
}

int64_t TimeConvert::ConvertToUnixTime(SystemTime time) {
    return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

int64_t TimeConvert::ConvertToUnixTime(LocalTime time) {
    return ConvertToUnixTime(from_local(time));
}

// A tick is 100 nanoseconds, so a millisecond becomes 10000 ticks; the limit of INT64_MAX / 10000
// keeps that multiplication from overflowing.
LocalTime TimeConvert::ConvertFromUnixTime(int64_t time) {
    // Saved texts may hold anything: keep far-off values within what a date can hold.
    constexpr int64_t kLimit = INT64_MAX / 10000;
    return to_local(SystemTime{duration_cast<Ticks>(milliseconds(std::clamp(time, -kLimit, kLimit)))});
}

std::string TimeConvert::MinutesConvertDateTimeString(double minutes) {
    // Parts are truncated before they are formatted, since {:.0f} rounds: 100 minutes are 1.67
    // hours and must read "1h 40m", not "2h 40m".
    const double day_count = std::trunc(minutes / 1440);
    const double rest = std::fmod(minutes, 1440);
    const double hours = std::trunc(rest / 60);
    const double mins = std::trunc(std::fmod(rest, 60));
    std::string text;
    if (day_count >= 1) text += fmt::format("{:.0f}d", day_count);
    if (hours >= 1) text += fmt::format(" {:.0f}h", hours);
    if (mins >= 1) text += fmt::format(" {:.0f}m", mins);
    // Hours and minutes bring their own leading space, so 90 minutes build " 1h 30m" and the space
    // is cut here. When no part reaches 1, as for 0.5 or a negative number, nothing is found and
    // the result is empty.
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

LocalTime TimeConvert::GetDayOnWeek(weekday dayOfWeek, bool startDay) {
    const local_days today = floor<days>(Clock::device_local_now());
    // Sunday is encoded as 0 but closes the week as 7. On a Wednesday (3), Monday is 1 - 3 = 2
    // days back and Sunday 7 - 3 = 4 days ahead.
    const int wanted = dayOfWeek == Sunday ? 7 : static_cast<int>(dayOfWeek.c_encoding());
    const int now = static_cast<int>(weekday(today).c_encoding());
    const LocalTime day = LocalTime(today + days(wanted - now));
    return startDay ? day - hours(12) : day + hours(12);
}

}  // namespace gb
