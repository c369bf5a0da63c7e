#pragma once
// Texts of dates, time spans and numbers in the game's one culture, en-US, on every machine whatever its locale,
// so that saved texts read back anywhere.
//
//   date and time   "3/10/2025 2:05:09 PM" (M/d/yyyy h:mm:ss tt)
//   date            "03/10/2025" (MM/dd/yyyy)
//   time span       "-1.02:03:04.5000000" ([-][d.]hh:mm:ss[.fffffff])
//   numbers         a point for decimals; floats in their shortest text that reads back to the same float

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/date_time.h"

namespace gb::culture {

std::string format_date_time(LocalTime reading);
std::string format_date(LocalTime reading);
// Reads what format_date_time and format_date write, and also: without seconds ("3/10/2025 2:05 PM"), on the
// 24-hour clock ("3/10/2025 14:05:09"), the date alone (midnight), and ISO 8601 ("2025-03-10T14:05:09.5"). Case
// and surrounding blanks are ignored. Nothing for anything else, or a day that doesn't exist.
std::optional<LocalTime> parse_date_time(std::string_view text);

std::string format_time_span(Ticks span);
// Also "d" (whole days), "hh:mm" and fractions of one to seven digits; hours below 24, minutes and seconds below 60.
std::optional<Ticks> parse_time_span(std::string_view text);

std::string format_float(float value);
std::string format_double(double value);
std::string format_int(int64_t value);

struct NumberOptions {
    // "," between digit groups is skipped ("1,234.5").
    bool group_separators = false;
};
// Surrounding blanks, a sign, a point and an exponent are read. Nothing for anything else, or out of range.
std::optional<float> parse_float(std::string_view text, NumberOptions options = {});
std::optional<double> parse_double(std::string_view text, NumberOptions options = {});
std::optional<int32_t> parse_int(std::string_view text, NumberOptions options = {});
std::optional<int64_t> parse_int64(std::string_view text, NumberOptions options = {});

// To the nearest whole number, halves to the even one: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
double round_half_even(double value);

// OLE Automation day numbers: days since 12/30/1899 midnight, the fraction the time of day. Before that day the
// whole part counts back while the fraction still counts forward: -1.25 is 12/29/1899 6:00 AM. The zero date
// gives 0, a time on it that time on 12/30/1899. Nothing outside the years 100 to 9999.
std::optional<double> to_oa_date(LocalTime reading);
// Nothing outside the same years.
std::optional<LocalTime> from_oa_date(double days);

}  // namespace gb::culture
