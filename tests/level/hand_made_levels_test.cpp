// The hand-made levels, each read as the game reads it, hold what its tutorial teaches with: the bubble the lesson
// is about low on the first screen, the partner items and bar boosters that the tutorial points at, and nothing
// that would spoil the lesson.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "level/level_data.h"
#include "platform/content/resources.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

constexpr int kFirstScreenRows = 10;  // rows shown above the game-over line once the board has moved into place
constexpr int kNoBooster = -1;

struct Kinds {
    int first, last;  // 0, 0: none asked for
};

struct Lesson {
    int level;
    Kinds kinds;               // at least one on the first screen
    const char* items;         // partner items on, in item order: red, green, blue, yellow ("r-b-": red and blue);
                               // only those whose colour the board holds
    int booster = kNoBooster;  // a bar booster that must be offered
    int targets = 0;           // the exact target count, when the lesson asks for one
};

// Levels 1 to 22 and every later level that brings in a new kind.
constexpr Lesson kLessons[] = {
    {1, {0, 0}, "----"},
    {2, {7, 12}, "----"},
    {3, {0, 0}, "----"},
    {4, {130, 130}, "----", kNoBooster, 1},
    {5, {0, 0}, "r---"},
    {6, {13, 13}, "r---"},
    {7, {131, 131}, "r---", kNoBooster, 1},
    {8, {0, 0}, "-g--"},
    {9, {15, 15}, "rg--"},
    {10, {0, 0}, "rg--"},
    {11, {17, 17}, "rg--"},
    {12, {0, 0}, "----", 0},
    {13, {0, 0}, "rg--", 2},
    {14, {132, 132}, "rg--", 5, 1},
    {15, {0, 0}, "--b-"},
    {16, {16, 16}, "rgb-"},
    {17, {133, 133}, "rgb-", kNoBooster, 1},
    {18, {0, 0}, "---y"},
    {19, {14, 14}, "rgby"},  // no tutorial: the first sun bubble shows itself
    {20, {0, 0}, "rgby"},
    {21, {18, 18}, "rgby"},
    {22, {0, 0}, "rgby", 1},
    {31, {19, 19}, "rgby"},
    {41, {20, 22}, "rgby"},
    {51, {23, 28}, "rgby"},
    {61, {29, 64}, "rgby"},
    {71, {65, 70}, "rgby", 3},
    {81, {71, 76}, "rgby"},
    {91, {77, 77}, "rgby", 4},
    {121, {81, 81}, "rgby"},
    {141, {82, 85}, "rgby"},
    {161, {86, 86}, "rgby", 6},
    {231, {87, 87}, "rgby"},
    {261, {88, 91}, "rgby"},
    {361, {92, 93}, "r-by"},
    {421, {94, 95}, "rgb-"},
    {461, {96, 107}, "r-by"},
    {561, {108, 108}, "-gby"},
    {601, {109, 117}, "rgb-"},
    {641, {118, 129}, "r-by"},
    {681, {134, 139}, "r-by"},
    {741, {140, 145}, "rgb-"},
    {801, {146, 159}, "-gby"},
};

int lowest_row() {
    int lowest = 0;
    for (int r = 0; r < LevelData::kRows; ++r)
        for (int c = 0; c < LevelData::kColumns; ++c)
            if (LevelData::map[r][c] > 0) lowest = r;
    return lowest;
}

// The cells of the first screen that hold a kind in the range.
int on_first_screen(Kinds kinds) {
    const int lowest = lowest_row();
    int found = 0;
    for (int r = std::max(0, lowest - kFirstScreenRows + 1); r <= lowest; ++r)
        for (int c = 0; c < LevelData::kColumns; ++c)
            found += LevelData::map[r][c] >= kinds.first && LevelData::map[r][c] <= kinds.last;
    return found;
}

int count_of(int kind) {
    int found = 0;
    for (const auto& row : LevelData::map) found += static_cast<int>(std::ranges::count(row, kind));
    return found;
}

// The plain kinds of the first colour in the board's lowest rows.
int first_colour_in_lowest_rows(int rows) {
    const int lowest = lowest_row();
    int found = 0;
    for (int r = std::max(0, lowest - rows + 1); r <= lowest; ++r)
        found += static_cast<int>(std::ranges::count(LevelData::map[r], LevelData::firstColor));
    return found;
}

struct HandMadeLevels : EngineFixture, ::testing::WithParamInterface<Lesson> {
    void SetUp() override {
        const auto text = Resources::text(fmt::format("Levels/{}", GetParam().level));
        ASSERT_TRUE(text) << "no file";
        ASSERT_TRUE(LevelData::ProcessGameDataFromXML(*text, std::to_string(GetParam().level)));
    }
};

TEST_P(HandMadeLevels, HoldWhatTheirLessonNeeds) {
    const Lesson& lesson = GetParam();
    if (lesson.kinds.first) {
        EXPECT_GT(on_first_screen(lesson.kinds), 0) << "the lesson's bubble is out of view";
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(LevelData::Id_item[i], lesson.items[i] != '-') << "partner item " << i;
    if (lesson.booster != kNoBooster) {
        EXPECT_TRUE(std::ranges::count(LevelData::Boost, lesson.booster)) << "booster";
    }
    if (lesson.level < 12) {
        EXPECT_EQ(LevelData::Boost, (std::array{-1, -1, -1, -1})) << "no bar before level 12";
    }
    if (lesson.targets) {
        EXPECT_EQ(LevelData::target_num, lesson.targets);
    }
    EXPECT_FALSE(std::ranges::count(LevelData::Boost, 7)) << "the ten-bubble booster is never offered";
    EXPECT_LT(0, LevelData::star1());
    EXPECT_LT(LevelData::star1(), LevelData::star2());
    EXPECT_LT(LevelData::star2(), LevelData::star3());
}

INSTANTIATE_TEST_SUITE_P(Lessons, HandMadeLevels, ::testing::ValuesIn(kLessons),
                         [](const auto& info) { return fmt::format("level{}", info.param.level); });

// What a few lessons need beyond the table.
struct HandMadeLevel : EngineFixture {
    void read(int level) {
        const auto text = Resources::text(fmt::format("Levels/{}", level));
        ASSERT_TRUE(text && LevelData::ProcessGameDataFromXML(*text, std::to_string(level)));
    }
};

TEST_F(HandMadeLevel, TheFirstShotMatchesOnLevelOneButDoesNotWinIt) {
    read(1);
    const int lowest = lowest_row();
    const auto& row = LevelData::map[lowest];
    EXPECT_EQ(std::ranges::count(row, LevelData::firstColor), 2) << "a pair of the first colour at the foot";
    EXPECT_EQ(row[5], LevelData::firstColor) << "right above the cannon";
    EXPECT_EQ(row[6], LevelData::firstColor);
    EXPECT_EQ(std::ranges::count_if(row, [](int kind) { return kind > 0; }), 2) << "and nothing else";
    EXPECT_GE(LevelData::target_num, 1);
    EXPECT_EQ(count_of(LevelData::firstColor + 6), 0) << "no cat of the first colour to free with it";
}

TEST_F(HandMadeLevel, LevelThreeStartsWithAColourThatHelpsNowhereLow) {
    read(3);
    EXPECT_EQ(first_colour_in_lowest_rows(4), 0);
    EXPECT_GE(LevelData::colorsDict.size(), 2u);
}

TEST_F(HandMadeLevel, ComboLevelsFillTheirItemsFromOneShot) {
    // One matched group adds a whole charge, and one caught bubble a fifth of one: a value of 5 fills either way.
    read(10);
    EXPECT_GE(LevelData::Value_Item[0], 5);
    EXPECT_GE(LevelData::Value_Item[1], 5);
    read(17);
    for (int i : {0, 1, 2}) EXPECT_GE(LevelData::Value_Item[i], 5) << i;
    read(20);  // the tutorial adds one charge of each to all four at every shot
    for (float value : LevelData::Value_Item) EXPECT_GE(value, 1);
}

TEST_F(HandMadeLevel, EachPartnerLevelFillsItsItemInAFewMatches) {
    for (auto [level, item] : {std::pair{5, 0}, {8, 1}, {15, 2}, {18, 3}}) {
        read(level);
        EXPECT_GE(LevelData::Value_Item[item], 0.34f) << level;
    }
}

}  // namespace
}  // namespace gb
