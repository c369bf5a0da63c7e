/*
 * Writes dates, time spans and numbers with fixed separators and field order, reads them back, and
 * converts calendar readings to and from OLE day numbers. The date and time span parsers walk a
 * small cursor over the trimmed text and must find it empty at the end before they accept. Numbers
 * go through the standard char conversions instead, which ignore the locale. A failed read comes
 * back as an empty optional, and nothing is kept between calls.
 */
#include "platform/system/culture.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace gb::culture {

namespace {
using namespace std::chrono;

constexpr int64_t kTicksPerSecond = Ticks::period::den;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;
constexpr int kFractionDigits = 7;
constexpr int64_t kMillisPerDay = 86'400'000;
constexpr int64_t kTicksPerMilli = 10'000;
constexpr local_days kOaEpoch{year{1899} / 12 / 30};
// Both limits are exclusive, and the lower one sits a day below 1/1/0100, which is day -657434,
// because fractions count forward there: -657434.75 is still 1/1/0100, at 6:00 PM.
constexpr double kOaMin = -657435.0;  // 1/1/0100
constexpr double kOaMax = 2958466.0;  // 1/1/10000
constexpr local_days kOaFirstDay{year{100} / 1 / 1};
constexpr local_days kPastLastDay{year{10000} / 1 / 1};

struct Fields {
    year_month_day date;
    hh_mm_ss<Ticks> time;
};

// Flooring, unlike truncation, keeps the time of day non-negative for readings before 1970, whose
// tick count is negative: one tick before 1/1/1970 splits into 12/31/1969 and 23:59:59.9999999.
Fields split(LocalTime reading) {
    const auto day = floor<days>(reading);
    return {year_month_day{day}, hh_mm_ss<Ticks>{reading - day}};
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A cursor over a text being read; every read says whether it matched and moves on only when it did.
struct Reader {
    std::string_view rest;

    bool done() const { return rest.empty(); }
    // Lowers only the text's character, so c must be given in lower case: take('t') matches both T
    // and t.
    bool take(char c) {
        if (rest.empty() || std::tolower(static_cast<unsigned char>(rest.front())) != c) return false;
        rest.remove_prefix(1);
        return true;
    }
    bool blanks() {
        const size_t before = rest.size();
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
        return rest.size() != before;
    }
    // min_digits to max_digits decimal digits.
    std::optional<int64_t> number(int min_digits, int max_digits) {
        int64_t value = 0;
        int count = 0;
        // Stops at max_digits even when more digits follow; the surplus stays in rest and fails
        // the caller's next separator or done() check.
        while (count < max_digits && count < static_cast<int>(rest.size()) &&
               std::isdigit(static_cast<unsigned char>(rest[static_cast<size_t>(count)]))) {
            value = value * 10 + (rest[static_cast<size_t>(count)] - '0');
            ++count;
        }
        if (count < min_digits) return std::nullopt;
        rest.remove_prefix(static_cast<size_t>(count));
        return value;
    }
    // Up to seven digits of a fraction of a second, as ticks.
    std::optional<int64_t> fraction() {
        const size_t before = rest.size();
        auto digits = number(1, kFractionDigits);
        if (!digits) return std::nullopt;
        // Scales the digits up to seven places, since one tick is the seventh decimal: ".5" gives
        // 5 * 10^6 = 5000000 ticks, ".0000001" gives 1.
        for (size_t n = before - rest.size(); n < kFractionDigits; ++n) *digits *= 10;
        return digits;
    }
};

struct ClockTime {
    int64_t hour = 0, minute = 0, second = 0, ticks = 0;
};

// Both date parsers end here. Month 0 or 2/30 fails date.ok(), and hour 24 or second 60 is refused
// rather than carried into the next unit.
std::optional<LocalTime> make(int64_t y, int64_t m, int64_t d, const ClockTime& t) {
    const year_month_day date{year{static_cast<int>(y)}, month{static_cast<unsigned>(m)},
                              day{static_cast<unsigned>(d)}};
    if (y < 1 || y > 9999 || !date.ok()) return std::nullopt;
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return LocalTime{local_days{date}} + hours(t.hour) + minutes(t.minute) + seconds(t.second) + Ticks(t.ticks);
}

// h:mm[:ss[.fffffff]], leaving the reader after it.
std::optional<ClockTime> read_clock(Reader& in) {
    ClockTime t;
    // Hours and minutes up to 99 pass here; the callers or make() check the ranges. On failure the
    // reader may already have moved, so it can't be used for another attempt.
    auto h = in.number(1, 2);
    if (!h || !in.take(':')) return std::nullopt;
    auto m = in.number(2, 2);
    if (!m) return std::nullopt;
    t.hour = *h;
    t.minute = *m;
    if (in.take(':')) {
        auto s = in.number(2, 2);
        if (!s) return std::nullopt;
        t.second = *s;
        if (in.take('.')) {
            auto f = in.fraction();
            if (!f) return std::nullopt;
            t.ticks = *f;
        }
    }
    return t;
}

// Takes the cursor by value, so a failed attempt leaves the caller's text intact. "3/10/2025"
// drops out at once, as only one digit stands before the slash.
std::optional<LocalTime> parse_iso(Reader in) {
    auto y = in.number(4, 4);
    if (!y || !in.take('-')) return std::nullopt;
    auto m = in.number(2, 2);
    if (!m || !in.take('-')) return std::nullopt;
    auto d = in.number(2, 2);
    if (!d) return std::nullopt;
    ClockTime t;
    if (!in.done()) {
        if (!in.take('t') && !in.take(' ')) return std::nullopt;
        auto clock = read_clock(in);
        if (!clock || clock->hour > 23) return std::nullopt;
        t = *clock;
    }
    if (!in.done()) return std::nullopt;
    return make(*y, *m, *d, t);
}

std::optional<LocalTime> parse_us(Reader in) {
    auto m = in.number(1, 2);
    if (!m || !in.take('/')) return std::nullopt;
    auto d = in.number(1, 2);
    if (!d || !in.take('/')) return std::nullopt;
    auto y = in.number(4, 4);
    if (!y) return std::nullopt;
    ClockTime t;
    if (in.blanks()) {
        auto clock = read_clock(in);
        if (!clock) return std::nullopt;
        t = *clock;
        in.blanks();
        const bool am = in.take('a');
        const bool pm = !am && in.take('p');
        if (am || pm) {
            if (!in.take('m') || t.hour < 1 || t.hour > 12) return std::nullopt;
            // Noon and midnight are both 12 on this clock, so 12 first becomes 0: 12 AM gives 0,
            // 12 PM gives 12, 2 PM gives 14. Without a marker the hour is left as a 24-hour one.
            t.hour = t.hour % 12 + (pm ? 12 : 0);
        }
    }
    if (!in.done()) return std::nullopt;
    return make(*y, *m, *d, t);
}

template <class T>
std::optional<T> parse_number(std::string_view text, NumberOptions options) {
    text = trim(text);
    std::string cleaned;
    if (options.group_separators && text.find(',') != std::string_view::npos) {
        for (size_t i = 0; i < text.size(); ++i) {
            const bool in_integer_part = text.find_first_of(".eE") > i;
            // A comma is dropped only right after a digit and before any point or exponent. In
            // "1,,2" or "1.2,3" one stays behind and makes the conversion fail. Group lengths
            // aren't checked: "1,2" reads as 12.
            if (text[i] == ',' && in_integer_part && i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])))
                continue;
            cleaned += text[i];
        }
        // text now views cleaned, which is why cleaned is declared outside this block.
        text = cleaned;
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, hence the strip above; without this check "+-5"
        // would read as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Conversion stops at the first character it can't use, so the end is checked too: "12abc", or
    // "1.5" read as an integer, is refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::string shortest(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
}  // namespace

std::string format_date_time(LocalTime reading) {
    const auto [date, time] = split(reading);
    const auto hour = time.hours().count();
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                       hour % 12 == 0 ? 12 : hour % 12, time.minutes().count(), time.seconds().count(),
                       hour < 12 ? "AM" : "PM");
}

std::string format_date(LocalTime reading) {
    const auto date = split(reading).date;
    return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       static_cast<int>(date.year()));
}

std::optional<LocalTime> parse_date_time(std::string_view text) {
    text = trim(text);
    if (auto iso = parse_iso(Reader{text})) return iso;
    return parse_us(Reader{text});
}

std::string format_time_span(Ticks span) {
    const bool negative = span.count() < 0;
    // Counted as unsigned so that the most negative span has a magnitude.
    uint64_t ticks = negative ? 0 - static_cast<uint64_t>(span.count()) : static_cast<uint64_t>(span.count());
    // Days are split off first and written only when present: 36 hours give 1.12:00:00, 90 minutes
    // give 01:30:00.
    const uint64_t day_count = ticks / kTicksPerDay;
    ticks %= kTicksPerDay;
    const uint64_t fraction = ticks % kTicksPerSecond;
    uint64_t whole = ticks / kTicksPerSecond;
    std::string text = negative ? "-" : "";
    if (day_count > 0) text += fmt::format("{}.", day_count);
    text += fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

std::optional<Ticks> parse_time_span(std::string_view text) {
    constexpr int64_t kMaxDays = 10'675'199;  // the longest span
    Reader in{trim(text)};
    const bool negative = in.take('-');
    // Looks ahead on a copy, since the first number may be days or hours. For "02:03" the original
    // cursor stays put, and read_clock reads the 02 again as hours.
    Reader after_days = in;
    const auto first = after_days.number(1, 8);
    if (!first) return std::nullopt;
    int64_t day_count = 0;
    ClockTime t;
    if (after_days.done()) {
        day_count = *first;
    } else {
        // A point after the first number makes it the days; otherwise it was the hours.
        if (after_days.take('.')) {
            day_count = *first;
            in = after_days;
        }
        const auto clock = read_clock(in);
        if (!clock || !in.done() || clock->hour > 23 || clock->minute > 59 || clock->second > 59) return std::nullopt;
        t = *clock;
    }
    if (day_count > kMaxDays) return std::nullopt;
    const int64_t ticks =
        day_count * kTicksPerDay + ((t.hour * 60 + t.minute) * 60 + t.second) * kTicksPerSecond + t.ticks;
    return Ticks(negative ? -ticks : ticks);
}

std::string format_float(float value) {
    return shortest(value);
}
std::string format_double(double value) {
    return shortest(value);
}
std::string format_int(int64_t value) {
    return shortest(value);
}

std::optional<float> parse_float(std::string_view text, NumberOptions options) {
    return parse_number<float>(text, options);
}
std::optional<double> parse_double(std::string_view text, NumberOptions options) {
    return parse_number<double>(text, options);
}
std::optional<int32_t> parse_int(std::string_view text, NumberOptions options) {
    return parse_number<int32_t>(text, options);
}
std::optional<int64_t> parse_int64(std::string_view text, NumberOptions options) {
    return parse_number<int64_t>(text, options);
}

double round_half_even(double value) {
    // std::round takes halves away from zero, so an exact half is halved, rounded and doubled to
    // land on an even number: 2.5 gives 1.25, 1, then 2; 3.5 gives 1.75, 2, then 4.
    if (std::abs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

std::optional<double> to_oa_date(LocalTime reading) {
    if (reading == kZeroDate) return 0.0;
    // A time on the zero date is that time of day on the first OLE day.
    if (reading < kZeroDate + days(1)) reading = LocalTime{kOaEpoch} + (reading - kZeroDate);
    if (reading < LocalTime{kOaFirstDay} || reading >= LocalTime{kPastLastDay}) return std::nullopt;
    int64_t millis = (reading - LocalTime{kOaEpoch}).count() / kTicksPerMilli;
    if (millis < 0) {
        const int64_t within_day = millis % kMillisPerDay;
        // Turns the fraction from counting back to counting forward. For 12/29/1899 6:00 AM millis
        // is -64800000, so (86400000 - 64800000) * 2 = 43200000 is taken off, leaving -108000000,
        // which is -1.25 days.
        if (within_day != 0) millis -= (kMillisPerDay + within_day) * 2;
    }
    return static_cast<double>(millis) / kMillisPerDay;
}

std::optional<LocalTime> from_oa_date(double days_since) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(days_since > kOaMin && days_since < kOaMax)) return std::nullopt;
    int64_t millis = static_cast<int64_t>(days_since * kMillisPerDay + (days_since >= 0 ? 0.5 : -0.5));
    // Undoes the step in to_oa_date: -1.25 gives -108000000, whose remainder is -21600000; taking
    // twice that away leaves -64800000, 18 hours before the epoch.
    if (millis < 0) millis -= (millis % kMillisPerDay) * 2;
    return LocalTime{kOaEpoch} + Ticks(millis * kTicksPerMilli);
}

}  // namespace gb::culture
