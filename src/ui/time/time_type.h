#pragma once
// Units of time of the toolkit's timers and conversions. Miniseconds are milliseconds.

namespace gb {

enum class TimeType {
    Year = 0,
    Month = 1,
    Week = 2,
    Day = 3,
    Hours = 4,
    Minutes = 5,
    Seconds = 6,
    Miniseconds = 7,
    None = 8
};

// Seconds in one unit of a fixed length: a year of 365 days, a month of 30; Miniseconds and None count one.
constexpr double SecondsPerUnit(TimeType unit) {
    switch (unit) {
        case TimeType::Year: return 31536000;
        case TimeType::Month: return 2592000;
        case TimeType::Week: return 604800;
        case TimeType::Day: return 86400;
        case TimeType::Hours: return 3600;
        case TimeType::Minutes: return 60;
        default: return 1;
    }
}

}  // namespace gb
