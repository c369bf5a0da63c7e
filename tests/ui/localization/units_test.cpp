// Amounts of time and texts with values, as each shipped language writes them.

#include "ui/localization/units.h"

#include <gtest/gtest.h>

#include "ui/localization/localization_fixture.h"

namespace gb {
namespace {

using Units = LocalizationFixture;

TEST_F(Units, EachLanguageWritesItsOwnShortUnits) {
    struct Case {
        const char* language;
        const char* minutes;  // 10 minutes
        const char* hours;    // 1.5 hours
    };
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
    EXPECT_EQ(duration_text(120), "2時間");
    EXPECT_EQ(duration_text(90), "90分");
}

TEST_F(Units, ValuesFillTheirPlacesAndAnythingElseStaysAsWritten) {
    language_file("English", "<SignInAsWithFriends>{1} friends of {0} {2} {x}{</SignInAsWithFriends>");
    start_manager();
    EXPECT_EQ(text_with(Key::SignInAsWithFriends, {"Mira", "12"}), "12 friends of Mira {2} {x}{");
}

TEST(UnitsWithoutLanguage, ReadAsInEnglish) {
    ASSERT_FALSE(LocalizationManager::instance);
    EXPECT_EQ(minutes_text(45), "45 Min");
    EXPECT_EQ(duration_text(60), "1 Hr");
}

}  // namespace
}  // namespace gb
