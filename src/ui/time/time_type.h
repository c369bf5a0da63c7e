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

}  // namespace gb
