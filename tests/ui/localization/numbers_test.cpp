// Numbers grouped as each shipped language groups them.

#include "ui/localization/numbers.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "ui/localization/localization_fixture.h"

namespace gb {
namespace {

using Numbers = LocalizationFixture;

TEST_F(Numbers, EachLanguageGroupsThousandsWithItsOwnSeparator) {
    struct Case {
        const char* language;
        int64_t value;
        int min_digits;
        const char* shown;
    };
    // A sign stays outside the groups, and 999 is too short for a separator. min_digits pads with
    // zeros on the left, so 7 becomes "07" and 0 becomes "00", but it cuts nothing from 2550. The
    // last row matters because the magnitude of INT64_MIN does not fit in int64_t, so negating it
    // first would overflow.
    const Case cases[] = {
        {"English", 12420, 1, "12,420"},
        {"German", 12420, 1, "12.420"},
        {"German", 2550, 2, "2.550"},
        {"French", 1234567, 1, "1\u00a0234\u00a0567"},
        {"Japanese", 1234567, 1, "1,234,567"},
        {"Portuguese", -1234, 1, "-1.234"},
        {"Vietnamese", 999, 1, "999"},
        {"Korean", 7, 2, "07"},
        {"Spanish", 0, 2, "00"},
        {"Taiwanese", INT64_MIN, 1, "-9,223,372,036,854,775,808"},
    };
    LocalizationManager& words = start_manager();
    for (const Case& c : cases) {
        words.ChooseLanguage(c.language);
        EXPECT_EQ(grouped_number(c.value, {.min_digits = c.min_digits}), c.shown) << c.language << " " << c.value;
    }
}

// No manager runs here, which the first line makes sure of; grouping must then fall back to the
// comma.
TEST(NumbersWithoutLanguage, GroupAsInEnglish) {
    ASSERT_FALSE(LocalizationManager::instance);
    EXPECT_EQ(grouped_number(2550), "2,550");
}

}  // namespace
}  // namespace gb
