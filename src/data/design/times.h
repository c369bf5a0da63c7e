#pragma once
// Units of time that tables and countdowns are written in.

namespace gb {

enum class Times { Hours = 0, Minutes = 1, Seconds = 2, None = 3, Day = 4, Month = 5, Year = 6 };

}  // namespace gb
