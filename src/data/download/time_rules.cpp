// Time units and the split of a duration into days, hours, minutes and seconds.

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "data/download/game_managers.h"

namespace gb {

namespace {
// Whole units toward zero, held to what an int can say.
int64_t Whole(double value) {
    // Day counts up to the int limit survive the clamp. The bound is about 1.9e14, which both
    // double and int64_t hold exactly.
    constexpr double kMost = static_cast<double>(std::numeric_limits<int32_t>::max());
    // The NaN test has to come first: std::clamp would let NaN through, and casting it to an
    // integer is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int64_t>(std::trunc(std::clamp(value, -kMost * 86400, kMost * 86400)));
}
int Clamp(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

// Seconds in one unit; an unlisted unit counts as plain seconds.
float GameManagers::GetTimeFactor(Times unit) {
    switch (unit) {
        case Times::Hours: return 3600;
        case Times::Minutes: return 60;
        case Times::Day: return 86400;
        case Times::Month: return 2592000;  // 30 days
        case Times::Year: return 31536000;  // 365 days
        default: return 1;
    }
}

// The product is computed in float and only then widened, so 1.5 hours gives 5400.
double GameManagers::TimeConvertToSeconds(float amount, Times unit) {
    const float seconds = GetTimeFactor(unit) * amount;
    return seconds;
}

int GameManagers::GetDaysWithTotalTime(double seconds) {
    return Clamp(Whole(seconds / 60 / 60 / 24));
}
// Truncation comes before the remainder, so 93784.9 seconds is 26 whole hours and leaves 2 beside
// the 1 day.
int GameManagers::GetHoursWithTotalTime(double seconds) {
    return Clamp(Whole(seconds / 3600) % 24);
}
int GameManagers::GetMinutesWithTotalTime(double seconds) {
    return Clamp(Whole(seconds / 60) % 60);
}
int GameManagers::GetSecondsWithTotalTime(double seconds) {
    return Clamp(Whole(seconds) % 60);
}

// For example, 93784.9 gives "[1d/2h/3m/4s]". A negative duration carries its sign in each nonzero
// part: -90 gives "[0d/0h/-1m/-30s]".
std::string GameManagers::GetTimeToString(double seconds) {
    return fmt::format("[{}d/{}h/{}m/{}s]", GetDaysWithTotalTime(seconds), GetHoursWithTotalTime(seconds),
                       GetMinutesWithTotalTime(seconds), GetSecondsWithTotalTime(seconds));
}

}  // namespace gb
