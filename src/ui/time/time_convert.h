#pragma once
// Amounts of time between units, dates to and from Unix milliseconds, and minutes as short text. A year is the
// length of the current universal-time year (365 or 366 days), a month 30 days, a week 7 days; but 12 months make a
// year and 4 weeks a month.

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/system/date_time.h"
#include "ui/time/time_type.h"

namespace gb {

class TimeConvert {
public:
    // Days of the current universal-time year.
    static int DayOnYear();

    // time in unit type, in unit convertType; -1 when either is None or outside the list.
    static double Convert(double time, TimeType type, TimeType convertType);
    static double TimeYearConvert(double time, TimeType typeConvert) {
        return Convert(time, TimeType::Year, typeConvert);
    }
    static double TimeMonthConvert(double time, TimeType typeConvert) {
        return Convert(time, TimeType::Month, typeConvert);
    }
    static double TimeWeekConvert(double time, TimeType typeConvert) {
        return Convert(time, TimeType::Week, typeConvert);
    }
    static double TimeDayConvert(double time, TimeType typeConvert) {
        return Convert(time, TimeType::Day, typeConvert);
    }
    static double TimeHoursConvert(double time, TimeType typeConvert) {
        return Convert(time, TimeType::Hours, typeConvert);
    }
    static double TimeMinutesConvert(double time, TimeType typeConvert) {
        return Convert(time, TimeType::Minutes, typeConvert);
    }
    static double TimeSecondsConvert(double time, TimeType typeConvert) {
        return Convert(time, TimeType::Seconds, typeConvert);
    }
    static double TimeMinisecondsConvert(double time, TimeType typeConvert) {
        return Convert(time, TimeType::Miniseconds, typeConvert);
    }

    // Milliseconds since 1970-01-01 00:00 universal time; a calendar reading is taken in the device's zone.
    static int64_t ConvertToUnixTime(SystemTime time);
    static int64_t ConvertToUnixTime(LocalTime time);
    // The instant, as a reading in the device's zone.
    static LocalTime ConvertFromUnixTime(int64_t time);

    // "1d 1h", "1h 30m", "59m": parts that are zero are left out; 0 minutes give "".
    static std::string MinutesConvertDateTimeString(double minutes);

    // A day of this Monday-to-Sunday week (device local time) at 12:00, or at 12:00 the day before with startDay.
    // On a Sunday the week is the one that follows.
    static LocalTime GetDayOnWeek(std::chrono::weekday dayOfWeek, bool startDay);
};

}  // namespace gb
