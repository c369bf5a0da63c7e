#pragma once
// What the countdowns share: the parts of a remaining time, the saved texts of end times and spans (a text that
// cannot be read counts as missing), and the labels.

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/date_time.h"

namespace gb::timers {

struct Parts {
    int days, hours, minutes, seconds;
};
// Truncated toward zero: seconds of the minute, minutes of the hour, hours of the day, whole days.
Parts parts_of(double seconds);
struct LabelOptions {
    bool minutes = false;  // from one day on, the minutes after the hours
};
// "07:05:09" below a day; from one day on the days and hours in the short units of the player's language
// ("2d 5 Hr", "2 T. 5 Std.", "2日 5時間"; with the minutes "2d 5 Hr 7 Min").
std::string short_label(const Parts& parts, LabelOptions options = {});
// The label of a countdown with that many seconds left; none left reads "00:00:00".
std::string countdown_text(double seconds, LabelOptions options = {});

std::optional<LocalTime> read_end_time(std::string_view key);
void save_end_time(std::string_view key, LocalTime end);
std::optional<Ticks> read_span(std::string_view key);
void save_span(std::string_view key, Ticks span);

Ticks seconds_span(double seconds);
double total_seconds(Ticks span);

}  // namespace gb::timers
