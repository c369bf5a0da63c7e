/*
 * Checks CoreUtils helpers for parsing, number formats, random draws, geometry and email
 * addresses, together with the two name lists that RandomName draws from. Many tests send a table
 * of inputs through a helper and compare each result with its row. The random tests seed the
 * shared generator first, so their draws and tolerances repeat from run to run. The name test
 * splits both lists into words and then expects repeated drawing to reach every one of them.
 */
#include "ui/tools/core_utils.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/system/random.h"
#include "ui/tools/bot_names.h"

namespace gb {
namespace {

// A failed parse gives 0 instead of throwing. In this table a 0 in the int column therefore also
// means that IsInt must say no.
TEST(CoreUtils, ParsersTrimAndFailToZero) {
    struct Case {
        std::string_view text;
        int as_int;
        float as_float;
    };
    // "12345678901" is above the int limit of 2147483647, so it fails as an int but not as a
    // float. Group commas, as in "1,234.5", and exponents, as in "2e3", are read by the float
    // parser.
    const Case cases[] = {
        {"  42 ", 42, 42}, {"-7", -7, -7},          {"4.5", 0, 4.5f}, {"", 0, 0}, {"12345678901", 0, 12345678901.0f},
        {"abc", 0, 0},     {"1,234.5", 0, 1234.5f}, {"2e3", 0, 2000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoreUtils::GetInt(c.text), c.as_int) << c.text;
        EXPECT_EQ(CoreUtils::IsInt(c.text), c.as_int != 0) << c.text;
        EXPECT_FLOAT_EQ(CoreUtils::GetFloat(c.text), c.as_float) << c.text;
    }
    // The value that was too large for GetInt fits a 64-bit number.
    EXPECT_EQ(CoreUtils::GetLong("12345678901"), 12345678901);
    EXPECT_DOUBLE_EQ(CoreUtils::GetDouble(" 0.25 "), 0.25);
    EXPECT_FALSE(CoreUtils::IsDouble("1.2.3"));
}

TEST(CoreUtils, BooleansReadOnlyTheWordTrue) {
    EXPECT_TRUE(CoreUtils::IsBool("TRUE"));
    EXPECT_TRUE(CoreUtils::IsBool(" True "));
    EXPECT_FALSE(CoreUtils::IsBool("1"));
    EXPECT_FALSE(CoreUtils::IsBool("truer"));
    EXPECT_FALSE(CoreUtils::IsBool(""));
    // Of the numbers tried, 1 gives true and 2 gives false, so this is not the usual test for
    // non-zero.
    EXPECT_TRUE(CoreUtils::SetBool(1));
    EXPECT_FALSE(CoreUtils::SetBool(2));
}

TEST(CoreUtils, ShortPartListsFailToTheCaller) {
    // Three parts split at the dashes are accepted, and so is an empty text. A list with only two
    // parts throws, so callers with such input must catch it.
    EXPECT_NO_THROW(CoreUtils::GetStringToInt("1-2-3", 0, 0, 0));
    EXPECT_NO_THROW(CoreUtils::GetStringToInt("", 0, 0, 0));
    EXPECT_THROW(CoreUtils::GetStringToInt("1-2", 0, 0, 0), std::invalid_argument);
}

TEST(CoreUtils, NumberFormats) {
    struct Case {
        std::string got, want;
    };
    // ConvertMoney shortens only above its limits: 10000 stays plain and 10001 becomes "10.001 K",
    // while 1000000 stays plain and 1000001 becomes "1.000001 M". GetCompactNumber cuts below a
    // thousand, so 999.9 gives "999", and keeps one decimal above. The "élan" row needs
    // capitalizing by character, because é takes two bytes in UTF-8.
    const Case cases[] = {
        {CoreUtils::ConvertLongtoString(1000), "1,000"},
        {CoreUtils::ConvertLongtoString(1234567), "1,234,567"},
        {CoreUtils::ConvertLongtoString(123), "123"},
        {CoreUtils::ConvertLongtoString(-1234567), "-1,234,567"},
        {CoreUtils::ConvertToMoneyString("1234567"), "1.234.567"},
        {CoreUtils::ConvertToMoneyString("123"), "123"},
        {CoreUtils::ConvertMoney(10000), "10000"},
        {CoreUtils::ConvertMoney(10001), "10.001 K"},
        {CoreUtils::ConvertMoney(12345), "12.345 K"},
        {CoreUtils::ConvertMoney(500000), "500 K"},
        {CoreUtils::ConvertMoney(1000000), "1000000"},
        {CoreUtils::ConvertMoney(1000001), "1.000001 M"},
        {CoreUtils::ConvertMoney(1500000), "1.5 M"},
        {CoreUtils::GetCompactNumber(999.9f), "999"},
        {CoreUtils::GetCompactNumber(1500), "1.5K"},
        {CoreUtils::GetCompactNumber(2500000), "2.5M"},
        {CoreUtils::GetCompactNumber(3e9f), "3.0B"},
        {CoreUtils::CapitalizeFirstLetter("élan vital"), "Élan vital"},
        {CoreUtils::CapitalizeFirstLetter(""), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    // 127 splits into the last digit, 7, and the whole tens, 127 / 10 = 12. A negative number
    // comes back from demhieuso unchanged, and 9 holds no whole ten.
    EXPECT_EQ(CoreUtils::demhieuso(127), 7);
    EXPECT_EQ(CoreUtils::demhieuso(-12), -12);
    EXPECT_EQ(CoreUtils::demhangchuc(127), 12);
    EXPECT_EQ(CoreUtils::demhangchuc(9), 0);
}

// Splits at any run of white space, so doubled blanks do not show up here; the name test looks for
// them separately.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) found.push_back(w);
    return found;
}

TEST(CoreUtils, BotNameListsAreWellFormedAndEveryNameCanBeDrawn) {
    const auto first = words(bot_names::kFirstNames), family = words(bot_names::kFamilyNames);
    // The sizes are pinned, so adding or removing a name means changing the count here. ASSERT
    // stops the test before first.back() could be called on an empty list.
    ASSERT_EQ(first.size(), 1000u);
    ASSERT_EQ(family.size(), 991u);
    for (const auto* list : {&first, &family}) {
        EXPECT_EQ(std::set(list->begin(), list->end()).size(), list->size()) << "a name is listed twice";
        for (const std::string& name : *list) {
            // The cast matters: std::isupper and std::isalpha are undefined for a negative char,
            // which a non-ASCII byte can be.
            EXPECT_TRUE(name.size() >= 2 && name.size() <= 11 && std::isupper(static_cast<unsigned char>(name[0])))
                << name;
            EXPECT_TRUE(std::ranges::all_of(name, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                << name;
        }
    }
    // Joined by exactly one blank, no empty words.
    EXPECT_EQ(bot_names::kFirstNames.find("  "), std::string_view::npos);
    // The text must end with the last letter of the last name, so nothing may trail behind it.
    EXPECT_EQ(bot_names::kFirstNames.back(), first.back().back());

    Random::seed(5);
    std::set<std::string> seen_first, seen_family;
    // 40000 draws give each of about 1000 names some 40 chances, so one that never appears points
    // to the drawing and not to bad luck.
    for (int i = 0; i < 40000; ++i) {
        const std::string name = CoreUtils::RandomName();
        // The first blank is a sure split point, because the names were just checked to hold
        // letters only.
        const size_t blank = name.find(' ');
        ASSERT_NE(blank, std::string::npos);
        seen_first.insert(name.substr(0, blank));
        seen_family.insert(name.substr(blank + 1));
    }
    EXPECT_EQ(seen_first.size(), first.size());
    EXPECT_EQ(seen_family.size(), family.size());
}

TEST(CoreUtils, RollsFollowTheirWeights) {
    Random::seed(9);
    std::vector<int> counts(3);
    // The weights add up to 4, so index 2 should get 3/4 of the rolls, the 0.75 checked below, and
    // index 1 the other quarter.
    for (int i = 0; i < 20000; ++i) ++counts[static_cast<size_t>(CoreUtils::RollChance({0, 1, 3}))];
    EXPECT_EQ(counts[0], 0);  // a leading weight of 0 is never chosen
    EXPECT_NEAR(counts[2] / 20000.0, 0.75, 0.02);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Both ends belong to the range: 3, 4 and 5 must all turn up, which the set's size
        // confirms.
        const int r = CoreUtils::Random(3, 5);
        ASSERT_TRUE(r >= 3 && r <= 5);
        seen.insert(r);
        // The result may also be -1, so it must be checked before it serves as an index.
        const int equal = CoreUtils::RollEqualChance(4);
        ASSERT_TRUE(equal >= -1 && equal < 4);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(CoreUtils, Geometry) {
    // Halfway between x = 0 and x = 2 the line has climbed half of the way from 1 to 5: 1 + 4 / 2
    // = 3.
    EXPECT_FLOAT_EQ(CoreUtils::GetYInVectorIntoTwoPoint({0, 1}, {2, 5}, 1), 3);
    EXPECT_FLOAT_EQ(CoreUtils::Get360Angle(-30), 330);
    // Whole turns are taken off as often as needed: 750 - 2 * 360 = 30.
    EXPECT_FLOAT_EQ(CoreUtils::Get360Angle(750), 30);
    // The angle runs from the second point to the first; swapping the arguments would turn it to
    // the opposite direction.
    EXPECT_NEAR(CoreUtils::Get2DRotationToward({0, 1}, {0, 0}), 90, 1e-4);
    EXPECT_EQ(CoreUtils::GetZangleFromTwoPosition(nullptr, nullptr), 0);
}

TEST(CoreUtils, EmailAddresses) {
    for (const char* good : {"ann@example.com", "a.b+c@mail.co.uk", "x@1.2.3.4"})
        EXPECT_TRUE(CoreUtils::IsValidEmail(good)) << good;
    for (const char* bad : {"ann", "ann@", "@example.com", "ann@example.museum", "a..b@example.com"})
        EXPECT_FALSE(CoreUtils::IsValidEmail(bad)) << bad;
}

}  // namespace
}  // namespace gb
