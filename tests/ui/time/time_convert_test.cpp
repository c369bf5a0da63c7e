/*
 * Checks the time helpers against values worked out by hand: unit conversion, Unix milliseconds,
 * short duration text, days of the current week, epoch days and a stable sort. Some results depend
 * on the present, such as the length of this year or the dates of this week, so those tests set a
 * manual clock before they call. The clock is shared, and the fixture gives real time back after
 * each test. The epoch and sorting tests take everything as arguments and need no fixture.
 */
#include "ui/time/time_convert.h"

#include <gtest/gtest.h>

#include "platform/system/clock.h"
#include "ui/time/data_utils.h"

namespace gb {
namespace {

using namespace std::chrono;
using enum TimeType;

struct TimeConversions : ::testing::Test {
    ~TimeConversions() override { Clock::use_real_time(); }
    // Takes the day and hour as local time, so the weekday is the same in whatever time zone the
    // test runs.
    static void at_local(local_days day, hours hour) { Clock::use_manual_time(from_local(LocalTime(day + hour))); }
};

TEST_F(TimeConversions, UnitsConvertByTheirLengthsAndOwnRatios) {
    Clock::use_manual_time(sys_days{year{2024} / June / 1});  // a leap year
    struct Case {
        double time;
        TimeType from, to;
        double want;
    };
    // The ratios do not chain. A month is 4 weeks in one row and 30 days in another, though 4
    // weeks are 28 days, and a year is 12 months but also 366 days here. Going through a middle
    // unit can therefore change the result. None on either side gives -1.
    const Case cases[] = {
        {2, Day, Hours, 48},        {30, Minutes, Hours, 0.5},  {1, Month, Week, 4},
        {1, Week, Day, 7},          {30, Day, Month, 1},        {1, Year, Month, 12},
        {1, Year, Day, 366},        {1, Year, Week, 366.0 / 7}, {1, Day, None, -1},
        {1, None, Day, -1},         {5, Hours, Hours, 5},       {1, Seconds, Miniseconds, 1000},
        {1, Month, Year, 1.0 / 12}, {2, Week, Month, 0.5},      {1, Year, Miniseconds, 366 * 86400000.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TimeConvert::Convert(c.time, c.from, c.to), c.want)
            << c.time << " " << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
    // A value outside the enum gives -1, as None does.
    EXPECT_DOUBLE_EQ(TimeConvert::Convert(1, static_cast<TimeType>(42), Day), -1);
    // The result is in seconds, whatever the name suggests: 90 minutes * 60 = 5400.
    EXPECT_DOUBLE_EQ(TimeConvert::TimeHoursConvert(90, Minutes), 5400);
    Clock::use_manual_time(sys_days{year{2025} / June / 1});
    EXPECT_EQ(TimeConvert::DayOnYear(), 365);
}

TEST_F(TimeConversions, UnixMilliseconds) {
    EXPECT_EQ(TimeConvert::ConvertToUnixTime(SystemTime{}), 0);
    EXPECT_EQ(TimeConvert::ConvertFromUnixTime(0), to_local(SystemTime{}));
    // 14:00 UTC on this day is 1741615200 seconds after the epoch, and the 250 milliseconds become
    // the last three digits. The way back gives local time, which converts to the same number
    // again.
    const SystemTime moment = sys_days{year{2025} / March / 10} + hours(14) + milliseconds(250);
    EXPECT_EQ(TimeConvert::ConvertToUnixTime(moment), 1741615200250);
    EXPECT_EQ(TimeConvert::ConvertToUnixTime(TimeConvert::ConvertFromUnixTime(1741615200250)), 1741615200250);
}

TEST_F(TimeConversions, MinutesAsShortText) {
    // Parts that are zero are left out, even in the middle: 2881 minutes is 2 days and 1 minute,
    // with no "0h". Fractions are cut, so 59.9 reads "59m", and zero gives an empty text.
    const std::pair<double, const char*> cases[] = {{90, "1h 30m"}, {1500, "1d 1h"}, {1440, "1d"},   {0, ""},
                                                    {61, "1h 1m"},  {59.9, "59m"},   {2881, "2d 1m"}};
    for (const auto& [minutes, want] : cases) EXPECT_EQ(TimeConvert::MinutesConvertDateTimeString(minutes), want);
}

TEST_F(TimeConversions, DaysOfThisWeek) {
    at_local(local_days{year{2025} / March / 12}, hours(9));  // a Wednesday
    // The result is at noon, not at the clock's 9:00. Passing true gives the day before, so Monday
    // the 10th becomes Sunday the 9th.
    EXPECT_EQ(TimeConvert::GetDayOnWeek(Monday, false), LocalTime(local_days{year{2025} / March / 10} + hours(12)));
    EXPECT_EQ(TimeConvert::GetDayOnWeek(Monday, true), LocalTime(local_days{year{2025} / March / 9} + hours(12)));
    EXPECT_EQ(TimeConvert::GetDayOnWeek(Sunday, false), LocalTime(local_days{year{2025} / March / 16} + hours(12)));
    at_local(local_days{year{2025} / March / 16}, hours(9));  // a Sunday: the week that follows
    EXPECT_EQ(TimeConvert::GetDayOnWeek(Monday, false), LocalTime(local_days{year{2025} / March / 17} + hours(12)));
}

TEST(DataUtils, EpochDaysRoundDown) {
    EXPECT_EQ(DataUtils::ToEpochDays(LocalTime(local_days{year{2019} / May / 19} + minutes(23 * 60 + 59))), 0);
    // Half a day before the epoch is day -1. Cutting towards zero would give 0 and merge it with
    // the epoch's own day.
    EXPECT_EQ(DataUtils::ToEpochDays(LocalTime(local_days{year{2019} / May / 18} + hours(12))), -1);
    EXPECT_EQ(DataUtils::ToEpochDays(LocalTime(local_days{year{2019} / May / 20})), 1);
    const LocalTime install{local_days{year{2025} / January / 1}};
    // With an epoch of its own, 71 hours is 2 full days and 23 hours, so the answer is 2.
    EXPECT_EQ(DataUtils::ToEpochDays(install + hours(71), install), 2);
    // Seconds count from 22 May 2019, three days after the epoch used for days, so the two results
    // cannot be mixed.
    EXPECT_EQ(DataUtils::ToEpochSeconds(LocalTime(local_days{year{2019} / May / 22} + seconds(90))), 90);
}

TEST(DataUtils, InsertionSortIsStableAndLeavesItsInputAlone) {
    // The letters mark the order of equal numbers: b stays before e and a before c. The comparison
    // looks only at the number, so a sort that is not stable could swap them.
    const std::vector<std::pair<int, char>> input = {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}};
    const auto sorted = DataUtils::InsertionSort<std::pair<int, char>>(
        input, [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::vector<std::pair<int, char>> want = {{1, 'b'}, {1, 'e'}, {2, 'd'}, {3, 'a'}, {3, 'c'}};
    EXPECT_EQ(sorted, want);
    // The input still begins with the pair 3 and a, while the sorted copy begins with 1 and b.
    EXPECT_EQ(input.front().second, 'a');
}

}  // namespace
}  // namespace gb
