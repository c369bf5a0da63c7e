// Amounts of time and texts with values, as each shipped language writes them.

#include "ui/localization/units.h"

#include <gtest/gtest.h>

#include "ui/localization/localization_fixture.h"
#include "ui/timers/timer_texts.h"

namespace gb {
namespace {

using Units = LocalizationFixture;

TEST_F(Units, EachLanguageWritesItsOwnShortUnits) {
    struct Case {
        const char* language;
        const char* minutes;  // 10 minutes
        const char* hours;    // 1.5 hours
    };
    // hours_text takes its amount as ready text, so "1.5" keeps its point even in languages that
    // write a decimal comma.
    const Case cases[] = {
        {"English", "10 Min", "1.5 Hr"},   {"German", "10 Min.", "1.5 Std."},    {"Spanish", "10 min", "1.5 h"},
        {"French", "10 min", "1.5 h"},     {"Japanese", "10分", "1.5時間"},      {"Korean", "10분", "1.5시간"},
        {"Portuguese", "10 min", "1.5 h"}, {"Vietnamese", "10 phút", "1.5 giờ"}, {"Taiwanese", "10分鐘", "1.5小時"},
    };
    LocalizationManager& words = start_manager();
    for (const Case& c : cases) {
        words.ChooseLanguage(c.language);
        EXPECT_EQ(minutes_text(10), c.minutes) << c.language;
        EXPECT_EQ(hours_text("1.5"), c.hours) << c.language;
    }
    words.ChooseLanguage("Japanese");
    // Whole hours are written in hours: 120 minutes are 2. A duration of 90 minutes is no whole
    // number of hours, so it stays in minutes.
    EXPECT_EQ(duration_text(120), "2時間");
    EXPECT_EQ(duration_text(90), "90分");
}

// From one day on, a countdown shows days and hours; below that it is a clock of hours, minutes
// and seconds.
TEST_F(Units, CountdownsOfADayOrMoreUseTheLanguagesUnits) {
    constexpr double kDay = 86400, kHour = 3600;
    struct Case {
        const char* language;
        double seconds;
        const char* shown;
    };
    // The first row is 565,259 seconds: 6 days, 13 hours and a rest of 59 seconds that is dropped.
    // Exactly 86,400 already counts as a day and shows its 0 hours, while one second less gives
    // 23:59:59. Fractions are cut, so 3661.9 reads as 3661, and a negative time shows as zero.
    const Case cases[] = {
        {"English", 6 * kDay + 13 * kHour + 59, "6d 13 Hr"},
        {"German", 6 * kDay + 13 * kHour, "6 T. 13 Std."},
        {"Japanese", 6 * kDay + 13 * kHour, "6日 13時間"},
        {"French", kDay, "1 j 0 h"},
        {"Korean", 2 * kDay + kHour, "2일 1시간"},
        {"Taiwanese", 3 * kDay, "3天 0小時"},
        {"Vietnamese", kDay + 5 * kHour, "1 ngày 5 giờ"},
        {"Spanish", kDay - 1, "23:59:59"},
        {"Portuguese", 3661.9, "01:01:01"},
        {"German", -5, "00:00:00"},
    };
    LocalizationManager& words = start_manager();
    for (const Case& c : cases) {
        words.ChooseLanguage(c.language);
        EXPECT_EQ(timers::countdown_text(c.seconds), c.shown) << c.language << " " << c.seconds;
    }
    words.ChooseLanguage("German");
    // The minutes option adds a third part; the 30 seconds left over are still dropped.
    EXPECT_EQ(timers::countdown_text(2 * kDay + 5 * kHour + 7 * 60 + 30, {.minutes = true}), "2 T. 5 Std. 7 Min.");
}

// Places are filled by number, not by order: {1} comes first and takes "12". {2} has no value, {x}
// is no number and the last brace is never closed, so these three stay.
TEST_F(Units, ValuesFillTheirPlacesAndAnythingElseStaysAsWritten) {
    language_file("English", "<SignInAsWithFriends>{1} friends of {0} {2} {x}{</SignInAsWithFriends>");
    start_manager();
    EXPECT_EQ(text_with(Key::SignInAsWithFriends, {"Mira", "12"}), "12 friends of Mira {2} {x}{");
}

// Without a manager the units come out in English, and 60 minutes already count as one whole hour.
TEST(UnitsWithoutLanguage, ReadAsInEnglish) {
    ASSERT_FALSE(LocalizationManager::instance);
    EXPECT_EQ(minutes_text(45), "45 Min");
    EXPECT_EQ(duration_text(60), "1 Hr");
}

}  // namespace
}  // namespace gb
