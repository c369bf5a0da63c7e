/*
 * Checks how the XML text of a level becomes the static fields of LevelData. A test builds text
 * with LevelFile and either hands it straight to the parser through read() or saves it under a
 * temporary Levels folder that Resources is pointed at, so that the loaders find it by level
 * number or mini game mode. The fields outlive a reading, so several expectations turn on what an
 * earlier one left.
 */
#include "level/level_data.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "level/level_file.h"
#include "platform/content/resources.h"

namespace gb {
namespace {

using testing::LevelFile;

struct LevelFileReading : testing::PlayerFixture {
    std::filesystem::path folder = testing::own_folder("level-data");

    LevelFileReading() {
        std::filesystem::create_directories(folder / "Levels");
        Resources::set_override_folder(folder);
        // The colour set and its counter are static, so entries from an earlier test would
        // otherwise still be there before the first reading.
        LevelData::colorsDict.clear();
        LevelData::key = 0;
    }
    ~LevelFileReading() override {
        // The override goes first, so that Resources is not left pointing at a folder that no
        // longer exists.
        Resources::set_override_folder({});
        std::filesystem::remove_all(folder);
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // and a load right after it sees the whole text.
        std::ofstream(folder / "Levels" / (name + ".xml")) << text;
    }
    static bool read(const LevelFile& file) { return LevelData::ProcessGameDataFromXML(file.text(), "test"); }
};

TEST_F(LevelFileReading, PropertiesSetTheirFieldsAndTheLastOfANameWins) {
    // Spaces around a number are accepted. Names match by exact case: lmt comes after both LMT
    // entries, so if case were ignored the limit would be 99, not 25.
    ASSERT_TRUE(read(LevelFile{}
                         .set("BOOST_1", " 3 ")
                         .set("BOOST_4", "-1")
                         .set("TG", "4")
                         .set("LMT", "20")
                         .set("LMT", "25")
                         .set("FirstColor", "2")
                         .set("STAR1", "100")
                         .set("STAR2", "200")
                         .set("STAR3", "300")
                         .set("item_red", "0.05")
                         .set("item_blue", "0.0")
                         .set("lmt", "99")
                         .set("Other", "x")));
    EXPECT_EQ(LevelData::Boost[0], 3);
    EXPECT_EQ(LevelData::Boost[3], -1);
    EXPECT_EQ(LevelData::target_num, 4);
    EXPECT_EQ(LevelData::MaxAmount, 25);
    EXPECT_EQ(LevelData::LimitAmount(), 25);
    EXPECT_EQ(LevelData::firstColor, 2);
    EXPECT_EQ(LevelData::star3(), 300);
    EXPECT_FLOAT_EQ(LevelData::Value_Item[0], 0.05f);
    EXPECT_TRUE(LevelData::Id_item[0]);
    EXPECT_FALSE(LevelData::Id_item[2]);

    // An absent name keeps what the reading before left.
    ASSERT_TRUE(read(LevelFile{}.set("LMT", "9")));
    EXPECT_EQ(LevelData::firstColor, 2);
    EXPECT_EQ(LevelData::LimitAmount(), 9);
    LevelData::LimitAmount(-3);
    EXPECT_EQ(LevelData::LimitAmount(), 0);
}

TEST_F(LevelFileReading, WeightsAreCutToWholeNumbersInTheDrawOrder) {
    ASSERT_TRUE(read(LevelFile{}
                         .set("prob_green", "2.9")
                         .set("prob_blue", "5")
                         .set("prob_pink", "0.4")
                         .set("prob_violet", "0")
                         .set("prob_yellow", "1")
                         .set("prob_red", "3")));
    // The draw order is not the order of the properties. Cutting turns 2.9 into 2 and 0.4 into 0.
    // Pink keeps an entry of weight 0, while violet, given as exactly 0, has none.
    const std::vector<std::pair<BallColor, int>> expected = {
        {BallColor::blue, 5}, {BallColor::red, 3}, {BallColor::green, 2}, {BallColor::yellow, 1}, {BallColor::pink, 0}};
    EXPECT_EQ(LevelData::percent_colors, expected);
}

TEST_F(LevelFileReading, TilesFillRowsInReadingOrderAndFamiliesFormTheColourSet) {
    LevelFile file;
    // The plain red at (0, 4) finds red already in the set through the target and adds no second
    // entry.
    file.tile(0, 0, 9).tile(0, 1, 140).tile(0, 2, 5).tile(0, 3, 34).tile(0, 4, 3).tile(2, 0, 148).tile(2, 1, 119);
    ASSERT_TRUE(read(file));
    EXPECT_EQ(LevelData::map[0][0], 9);
    EXPECT_EQ(LevelData::map[0][3], 34);
    EXPECT_EQ(LevelData::map[2][0], 148);
    EXPECT_EQ(LevelData::map[99][11], 0);
    // red target first, then a blue lock and a light blue ghost; dice, vines and violet join no family.
    const std::map<int, BallColor> expected = {{0, BallColor::red}, {1, BallColor::blue}};
    EXPECT_EQ(LevelData::colorsDict, expected);
    EXPECT_EQ(LevelData::key, 2);
}

TEST(ColourFamilies, EveryFormOfAPlainColourCountsAsThatColour) {
    const std::pair<int, BallColor> cases[] = {
        {static_cast<int>(BallColor::blue_target), BallColor::blue},
        {static_cast<int>(BallColor::blue_lock_2), BallColor::blue},
        {static_cast<int>(BallColor::dice_blue), BallColor::random},
        {static_cast<int>(BallColor::convolve_blue_1), BallColor::random},
        {24, BallColor::green},    // changing
        {66, BallColor::green},    // minus moves
        {101, BallColor::red},     // mask
        {126, BallColor::red},     // ghost
        {137, BallColor::yellow},  // balloon
        {85, BallColor::yellow},   // meter filler
        {5, BallColor::random},    // violet belongs to no family
        {122, BallColor::random},  // nor a pink ghost
        {130, BallColor::random},  // nor a partner's target
    };
    for (auto [kind, family] : cases) EXPECT_EQ(LevelData::GetBallColor(static_cast<BallColor>(kind)), family) << kind;
}

TEST_F(LevelFileReading, EachReadingStartsAFreshColourSet) {
    ASSERT_TRUE(read(LevelFile{}.tile(0, 0, 1).tile(0, 1, 2).tile(0, 2, 4)));
    // Blue, green and yellow of the first reading must be gone and the numbering back at 0; a set
    // that carried over would hold four colours.
    ASSERT_TRUE(read(LevelFile{}.tile(0, 0, 3)));
    const std::map<int, BallColor> expected = {{0, BallColor::red}};
    EXPECT_EQ(LevelData::colorsDict, expected);
    EXPECT_EQ(LevelData::key, 1);
}

TEST_F(LevelFileReading, TilesBeyondTheBoardAreIgnoredAndMissingOnesAreEmpty) {
    LevelFile full;
    full.tiles.assign(1200, "1");
    // Index 23 is row 1, column 11, and each step of 24 is two rows on. Odd rows have no such
    // cell, so a bubble there would be logged and break the last check.
    for (int t = 23; t < 1200; t += 24) full.tiles[static_cast<size_t>(t)] = "0";
    full.tiles[1198] = "2";
    full.tiles.resize(1300, "3");
    ASSERT_TRUE(read(full));
    EXPECT_EQ(LevelData::map[99][10], 2);
    // Blue and green only; one red tile taken from beyond the board would make it 3.
    EXPECT_EQ(LevelData::colorsDict.size(), 2u) << "red tiles after the 1,200th count";
    full.tiles.resize(1198);
    ASSERT_TRUE(read(full));
    // The reading before left 2 here, so a tile missing from the text must clear its cell rather
    // than keep the old value.
    EXPECT_EQ(LevelData::map[99][10], 0);
    EXPECT_EQ(LevelData::map[99][9], 1);
    EXPECT_TRUE(logged().empty());
}

// Tiles that name no kind or stand off the board are logged and read as empty; the rest of the file is read.
TEST_F(LevelFileReading, BadTilesAreEmptyCells) {
    struct Case {
        int row, column;
        std::string gid;
        bool logged;
    };
    // 160 and -4 name no kind, and row 1 has no column 11, so these are logged. Text that is no
    // number reads as empty without a warning, and so does an empty tile on a missing cell.
    const Case cases[] = {{0, 0, "160", true}, {0, 1, "-4", true}, {1, 11, "3", true},
                          {0, 2, "x", false},  {0, 3, "", false},  {3, 11, "0", false}};
    LevelFile file;
    file.set("LMT", "12").tile(4, 0, 1);
    for (const Case& c : cases) {
        file.tile(c.row, c.column, 0);
        const int at = c.row * 12 + c.column;
        file.tiles[static_cast<size_t>(at)] = c.gid;
    }
    ASSERT_TRUE(read(file));
    size_t warnings = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(LevelData::map[c.row][c.column], 0) << c.gid;
        warnings += c.logged;
    }
    EXPECT_EQ(logged().size(), warnings);
    EXPECT_EQ(LevelData::map[4][0], 1);
    EXPECT_EQ(LevelData::LimitAmount(), 12);
}

// A file that is missing, is not XML or holds a property that is no number of its form changes no field.
TEST_F(LevelFileReading, ABadFileChangesNothing) {
    write("3", LevelFile{}.set("LMT", "30").set("TG", "2").set("FirstColor", "4").tile(0, 0, 4).text());
    ASSERT_TRUE(LevelData::LoadDataFromXML(3));
    // Set after the good load, so that a failed load which reset the count would show.
    LevelData::WinAmount = 7;
    write("4", "<map><property name=\"LMT\" value=\"5\"");
    // LMT is valid and stands before the bad TG, so a limit that stays at 30 shows that no value
    // is stored while a later one can still fail.
    write("5", LevelFile{}.set("LMT", "5").set("TG", "2.5").tile(0, 0, 1).text());
    write("6", LevelFile{}.set("LMT", "5").set("item_red", "lots").tile(0, 0, 1).text());
    for (int level : {4, 5, 6, 5000}) {
        EXPECT_FALSE(LevelData::LoadDataFromXML(level)) << level;
        EXPECT_EQ(LevelData::LimitAmount(), 30) << level;
        EXPECT_EQ(LevelData::map[0][0], 4) << level;
        EXPECT_EQ(LevelData::colorsDict.size(), 1u) << level;
        EXPECT_EQ(LevelData::WinAmount, 7) << level;
    }
}

TEST_F(LevelFileReading, AMiniGameReadsTheFileOfItsMode) {
    write("Rainbow2", LevelFile{}.set("LMT", "17").tile(0, 0, 2).text());
    LevelData::WinAmount = 3;
    // The mode is the file name without its extension and must be set before the load, which takes
    // no argument.
    VariableSystem::MiniGameMode("Rainbow2");
    ASSERT_TRUE(LevelData::LoadDataFromXMLMiniGame());
    EXPECT_EQ(LevelData::LimitAmount(), 17);
    EXPECT_EQ(LevelData::WinAmount, 0);
}

}  // namespace
}  // namespace gb
