/*
 * Splits seconds into parts for the labels, and turns end times and spans into preference texts
 * and back. The readers give an empty optional when the key is absent, so callers choose their own
 * fallback. Spans are in ticks of 100 nanoseconds, 1e7 to the second.
 */
#include "ui/timers/timer_texts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/prefs/prefs.h"
#include "platform/system/culture.h"
#include "ui/localization/units.h"

namespace gb::timers {

// 93784.9 s are cut to 93784 and give 1 day, 2 hours, 3 minutes, 4 seconds. Negative input gives
// zero or negative parts.
Parts parts_of(double seconds) {
    const auto whole = static_cast<int64_t>(std::trunc(seconds));
    return {static_cast<int>(whole / 86400), static_cast<int>(whole / 3600 % 24), static_cast<int>(whole / 60 % 60),
            static_cast<int>(whole % 60)};
}

std::string short_label(const Parts& parts, LabelOptions options) {
    if (parts.days < 1) return fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
    std::string label = days_text(parts.days) + " " + hours_text(parts.hours);
    if (options.minutes) label += " " + minutes_text(parts.minutes);
    return label;
}

std::string countdown_text(double seconds, LabelOptions options) {
    // Clamped first because a countdown's last frame can overshoot below zero, and negative parts
    // would show a minus sign.
    return short_label(parts_of(std::max(0.0, seconds)), options);
}

std::optional<LocalTime> read_end_time(std::string_view key) {
    if (!Prefs::has(key)) return std::nullopt;
    return culture::parse_date_time(Prefs::get_text(key));
}

void save_end_time(std::string_view key, LocalTime end) {
    Prefs::set_text(key, culture::format_date_time(end));
}

std::optional<Ticks> read_span(std::string_view key) {
    if (!Prefs::has(key)) return std::nullopt;
    return culture::parse_time_span(Prefs::get_text(key));
}

void save_span(std::string_view key, Ticks span) {
    Prefs::set_text(key, culture::format_time_span(span));
}

Ticks seconds_span(double seconds) {
    // Rounds to the nearest tick rather than cutting, so a product that lands just under a whole
    // tick does not lose one; 1.5 s give 15000000.
    return Ticks(static_cast<int64_t>(std::llround(seconds * 1e7)));
}

// Keeps the sign and the fraction; callers truncate where they need whole seconds.
double total_seconds(Ticks span) {
    return static_cast<double>(span.count()) / 1e7;
}

}  // namespace gb::timers
