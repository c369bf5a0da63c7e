/*
 * Checks the culture functions that turn dates, time spans and numbers into text and back, plus
 * half-to-even rounding and OLE automation days. Tables of cases drive most tests, and many rows
 * are run in both directions, so a formatter and its parser have to agree on one spelling. Refused
 * input shows up as an empty optional. The number test switches the locale of the whole process
 * and puts it back at its end.
 */
#include "platform/system/culture.h"

#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace gb {
namespace {

using namespace std::chrono;
using namespace culture;

// Ticks are 100 nanoseconds long, so 2'500'000 of them make the quarter second in the parsing
// table below.
LocalTime at(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0, int64_t ticks = 0) {
    return LocalTime{local_days{year{y} / m / d}} + hours(h) + minutes(min) + seconds(s) + Ticks(ticks);
}

TEST(Culture, DateTimeTextsRoundTrip) {
    struct Case {
        LocalTime reading;
        const char* date_time;
        const char* date;
    };
    for (const Case& c : {
             Case{at(2025, 3, 10, 14, 5, 9), "3/10/2025 2:05:09 PM", "03/10/2025"},
             Case{at(2025, 12, 31, 0, 0, 0), "12/31/2025 12:00:00 AM", "12/31/2025"},
             Case{at(2024, 2, 29, 12, 30, 0), "2/29/2024 12:30:00 PM", "02/29/2024"},
             Case{at(1999, 1, 1, 11, 59, 59), "1/1/1999 11:59:59 AM", "01/01/1999"},
             Case{kZeroDate, "1/1/0001 12:00:00 AM", "01/01/0001"},
         }) {
        EXPECT_EQ(format_date_time(c.reading), c.date_time);
        EXPECT_EQ(format_date(c.reading), c.date);
        EXPECT_EQ(parse_date_time(c.date_time), c.reading) << c.date_time;
        // A text without a time reads as midnight, so the expected value is the reading cut down
        // to its day.
        EXPECT_EQ(parse_date_time(c.date), floor<days>(c.reading)) << c.date;
    }
}

TEST(Culture, DateTimeParsingAcceptsTheUsualFormsAndRefusesTheRest) {
    const std::optional<LocalTime> none;
    struct Case {
        const char* text;
        std::optional<LocalTime> reading;
    };
    // Outer blanks, a lower case marker and missing seconds are accepted. An hour of 13 together
    // with PM, an hour of 24, a day the month lacks and trailing words each refuse the whole text.
    for (const Case& c : {
             Case{"  3/10/2025 2:05 pm ", at(2025, 3, 10, 14, 5)},
             Case{"3/10/2025 14:05:09", at(2025, 3, 10, 14, 5, 9)},
             Case{"3/10/2025 12:00:00 AM", at(2025, 3, 10, 0, 0)},
             Case{"2025-03-10T12:00:00", at(2025, 3, 10, 12)},
             Case{"2025-03-10 12:00:00.25", at(2025, 3, 10, 12, 0, 0, 2'500'000)},
             Case{"2025-03-10", at(2025, 3, 10)},
             Case{"2/30/2025", none},
             Case{"13/1/2025", none},
             Case{"3/10/2025 13:00:00 PM", none},
             Case{"3/10/2025 24:00:00", none},
             Case{"3/10/2025 2:05:09 PM extra", none},
             Case{"10.03.2025 14:05:09", none},
             Case{"", none},
         }) {
        EXPECT_EQ(parse_date_time(c.text), c.reading) << '"' << c.text << '"';
    }
}

TEST(Culture, TimeSpans) {
    constexpr int64_t kSecond = 10'000'000;
    struct Case {
        int64_t ticks;
        const char* text;
    };
    for (const Case& c : {
             Case{0, "00:00:00"},
             Case{(3600 + 2 * 60 + 3) * kSecond, "01:02:03"},
             Case{-(86400 + 2 * 3600 + 3 * 60 + 4) * kSecond - 5'000'000, "-1.02:03:04.5000000"},
             Case{899 * kSecond + 1, "00:14:59.0000001"},
             Case{std::numeric_limits<int64_t>::max(), "10675199.02:48:05.4775807"},
         }) {
        EXPECT_EQ(format_time_span(Ticks(c.ticks)), c.text);
        EXPECT_EQ(parse_time_span(c.text), Ticks(c.ticks)) << c.text;
    }
    // The lowest count has no positive counterpart in 64 bits: its magnitude ends in 808 where the
    // highest value ends in 807. A formatter that simply negated the count would overflow here.
    EXPECT_EQ(format_time_span(Ticks::min()), "-10675199.02:48:05.4775808");
    // A lone number counts days, while two parts are hours and minutes: "1:02" is 3600 + 120
    // seconds.
    EXPECT_EQ(parse_time_span("3"), Ticks(int64_t{3} * 86400 * kSecond));
    EXPECT_EQ(parse_time_span("1:02"), Ticks((3600 + 120) * kSecond));
    EXPECT_EQ(parse_time_span("00:00:01.5"), Ticks(15 * kSecond / 10));
    // Seven fractional digits are the limit, as one tick is the seventh decimal of a second. The
    // last text has more days than the 10675199 that fit in 64 bits of ticks.
    for (auto bad : {"24:00:00", "00:60:00", "1.5", "1:2:3:4", "", "-", "00:00:00.12345678", "99999999.00:00:00"})
        EXPECT_EQ(parse_time_span(bad), std::nullopt) << bad;
}

TEST(Culture, NumbersInAnyLocale) {
    // A machine whose locale writes decimals with a comma must not change a thing.
    const char* before = std::setlocale(LC_ALL, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string restore = before ? before : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    struct FloatCase {
        float value;
        const char* text;
    };
    for (const FloatCase& c :
         {FloatCase{0.1f, "0.1"}, FloatCase{1.5f, "1.5"}, FloatCase{-2.0f, "-2"}, FloatCase{899.75f, "899.75"},
          FloatCase{1e20f, "1e+20"}, FloatCase{16777216.0f, "16777216"}, FloatCase{3.4028235e38f, "3.4028235e+38"}}) {
        EXPECT_EQ(format_float(c.value), c.text);
        EXPECT_EQ(parse_float(c.text), c.value) << c.text;
    }
    EXPECT_EQ(format_double(0.1), "0.1");
    EXPECT_EQ(parse_float(" +1.5 "), 1.5f);
    EXPECT_EQ(parse_float("1,234.5", {.group_separators = true}), 1234.5f);
    EXPECT_EQ(parse_float("1,5"), std::nullopt);
    for (auto bad : {"", "abc", "1.5x", "+-1", "1e400"}) EXPECT_EQ(parse_float(bad), std::nullopt) << bad;

    EXPECT_EQ(parse_int(" 42 "), 42);
    EXPECT_EQ(parse_int("-7"), -7);
    // 12345678901 is above the int limit of 2147483647, so parse_int refuses what parse_int64
    // takes on the next line.
    for (auto bad : {"4.5", "", "12345678901", "0x10"}) EXPECT_EQ(parse_int(bad), std::nullopt) << bad;
    EXPECT_EQ(parse_int64("12345678901"), 12345678901);
    EXPECT_EQ(format_int(-1234567), "-1234567");

    // The checks above are all EXPECTs, so a failed one still gets here. An ASSERT would return
    // early and leave the changed locale to the tests that follow.
    std::setlocale(LC_ALL, restore.c_str());
}

TEST(Culture, RoundingGoesHalfToEven) {
    struct Case {
        double value, rounded;
    };
    // The last row is 2^52 + 1, where doubles have no fractional part left. Adding 0.5 and taking
    // the floor would turn it into the even neighbour ending in 498.
    for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-2.5, -2}, Case{-3.5, -4}, Case{2.4999, 2},
                          Case{2.5001, 3}, Case{-0.4, -0.0}, Case{4503599627370497.0, 4503599627370497.0}}) {
        EXPECT_EQ(round_half_even(c.value), c.rounded) << c.value;
    }
}

TEST(Culture, OleAutomationDays) {
    struct Case {
        LocalTime reading;
        double days;
    };
    // Day 0 is 30 December 1899. Before it the whole part counts days back while the fraction
    // still runs forward from midnight: -1.25 is one day back, then 6 hours on, giving 29 December
    // 06:00.
    for (const Case& c : {Case{at(1899, 12, 30), 0.0}, Case{at(1900, 1, 1, 6), 2.25}, Case{at(1899, 12, 29, 6), -1.25},
                          Case{at(2025, 3, 10, 12), 45726.5}, Case{at(1800, 1, 1, 18), -36522.75}}) {
        EXPECT_EQ(to_oa_date(c.reading), c.days);
        EXPECT_EQ(from_oa_date(c.days), c.reading) << c.days;
    }
    // The zero date shares 0.0 with 30 December 1899, so it cannot survive a round trip and stays
    // out of the table.
    EXPECT_EQ(to_oa_date(kZeroDate), 0.0);
    EXPECT_EQ(to_oa_date(kZeroDate + hours(12)), 0.5);
    EXPECT_EQ(to_oa_date(at(99, 12, 31)), std::nullopt);
    EXPECT_EQ(from_oa_date(3e6), std::nullopt);
    EXPECT_EQ(from_oa_date(std::nan("")), std::nullopt);
}

}  // namespace
}  // namespace gb
