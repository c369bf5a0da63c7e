// The level as a player sees it on every screen shape: aiming with a bounce, a pop, a big clear with a drop and its
// combo, the extra-moves offer and the win. Each screen reached must show its texts whole and in glyphs the fonts
// have, in English, German and Japanese. With GLINTBAY_LEVEL_SHOTS naming a folder, the English runs also write
// their pictures there (aim_9x16.png, pop_3x4.png ...); docs/screenshots/level keeps the set.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "level/mainscript.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

using gb::testing::LevelFile;

// Boards drawn row by row: "." an empty cell, a number a kind (1 blue, 2 green, 3 red, 4 yellow, 5 violet, 6 pink,
// 7 to 12 the kittens of those colours). Both lie in the beach world and have no tutorial.
constexpr int kShowcase = 101, kCombo = 102, kWin = 103, kLastMove = 104, kTopRow = 105;
constexpr float kBubbleRadius = 0.3f;  // world units
constexpr float kMostSky = 12;         // screen pixels of sky above the board that do not yet read as a gap

// A loaded red shot straight up lands under the red pair of the lowest row and pops seven reds with a red kitten.
constexpr const char* kShowcaseBoard = R"(
1 1 2 2 4 4 4 4 2 2 1 1
1 1 2 4 4 6 4 2 1 1 1 .
1 7 2 4 5 5 5 4 2 8 1 1
1 2 2 4 5 11 5 4 2 2 1 .
4 2 4 1 1 5 5 1 1 2 4 4
. 4 4 1 2 2 2 1 4 4 . .
. . 3 3 2 10 9 2 3 3 . .
. . 1 1 3 3 3 1 1 . . .
. . . 2 2 3 3 2 2 . . .
)";

// The red shot pops the red pair at the left; the green that follows it, shot straight up, pops the green stem that
// alone holds the lower cluster with two kittens: a second popping turn in a row (a combo) and a big drop.
constexpr const char* kComboBoard = R"(
1 1 2 2 4 4 5 5 2 2 1 1
1 2 2 4 1 7 5 2 2 1 1 .
1 1 5 1 2 6 6 1 1 5 1 1
3 3 . . . 2 . . . . . .
. . . . 4 2 2 4 1 . . .
. . . . 4 2 4 4 3 . . .
. . . . 8 2 2 5 10 1 . .
. . . . 1 2 1 4 . . . .
. . . . 5 2 2 5 . . . .
)";

// A red shot straight up lands under the top row and pops its reds with the red kitten among them, whose gold
// points show in the top row, right under the score bar.
constexpr const char* kTopRowBoard = R"(
. . . . 3 3 9 3 3 . . .
. . . . . . . . . . . .
)";

LevelFile board_level(const char* rows, int moves, int targets, int firstColour) {
    LevelFile level = LevelFile::playable(moves, targets);
    level.set("FirstColor", std::to_string(firstColour));
    for (const char* item : {"item_red", "item_green", "item_blue", "item_yellow"}) level.set(item, "0.2");
    for (const char* colour : {"blue", "green", "red", "yellow", "violet", "pink"})
        level.set(std::string("prob_") + colour, "1");
    std::istringstream lines(rows);
    std::string line;
    int row = -1;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        ++row;
        std::istringstream cells(line);
        std::string cell;
        for (int column = 0; cells >> cell; ++column) level.tile(row, column, cell == "." ? 0 : std::stoi(cell));
    }
    level.tile(row, 11, 0);  // a full last row, so that the reading sees every cell of it
    return level;
}

std::filesystem::path look_levels() {
    auto folder = gb::testing::own_folder("level-look");
    std::filesystem::create_directories(folder / "Levels");
    const auto write = [&](int number, const LevelFile& level) {
        std::ofstream(folder / "Levels" / (std::to_string(number) + ".xml")) << level.text();
    };
    constexpr int kRed = 3, kBlue = 1;
    write(kShowcase, board_level(kShowcaseBoard, 25, 5, kRed));
    write(kCombo, board_level(kComboBoard, 25, 3, kRed));
    write(kWin, board_level(kShowcaseBoard, 25, 1, kRed));
    write(kLastMove, board_level(kShowcaseBoard, 1, 5, kBlue));
    write(kTopRow, board_level(kTopRowBoard, 25, 1, kRed));
    return folder;
}

struct Shape {
    glm::ivec2 size;
    const char* name;
    const char* locale = "en_US";
};

std::ostream& operator<<(std::ostream& out, const Shape& shape) {
    return out << shape.name << "_" << shape.locale;
}

struct LevelLook : ::testing::TestWithParam<Shape> {
    Driver driver{Options{.content = look_levels(), .size = GetParam().size, .locale = GetParam().locale}};
    nlohmann::json ok(std::string_view line) { return expect_ok(driver, line); }

    void play(int level) {
        for (const char* line : {"set LauchedPolicy 1", "set RateGame 1", "set keyPrevDay 69", "set DayOfYearPack 69"})
            ok(line);
        ok("level " + std::to_string(level));
        ok("until state Playing 30");
        ok("wait 2");
    }
    // Every text on the screen fits its box and has its glyphs.
    void expect_texts_whole(std::string_view screenName) {
        const nlohmann::json screen = ok("screen");  // held: the loop would outlive a temporary reply
        for (const auto& text : screen["texts"]) {
            EXPECT_EQ(text["overflows"], false) << screenName << ": " << text["text"] << " at " << GetParam();
            EXPECT_TRUE(text["missingGlyphs"].empty()) << screenName << ": " << text["text"] << " at " << GetParam();
        }
    }
    // The picture, when pictures are asked for and the texts are English.
    void picture(std::string_view name) {
        const char* folder = std::getenv("GLINTBAY_LEVEL_SHOTS");
        if (!folder || std::string_view(GetParam().locale) != "en_US") return;
        std::filesystem::create_directories(folder);
        const auto file = std::filesystem::path(folder) / (std::string(name) + "_" + GetParam().name + ".png");
        ok("shot " + file.string());
    }
    int score() { return ok("board")["score"]; }
    // Screen pixels of a world point, through the level's camera.
    static std::string screen_point(glm::vec2 world) {
        const glm::vec2 at = Camera::main()->world_to_screen(world);
        return std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
    }
};

TEST_P(LevelLook, AimsWithABounceAndPopsAGroup) {
    play(kShowcase);
    // Aimed low at the left wall, the line bounces up towards the board.
    ok("press " + screen_point({0, -1.6f}));
    ok("move " + screen_point({-2.6f, -0.8f}));
    ok("move " + screen_point({-3.2f, -0.5f}));
    ok("wait 0.3");
    picture("aim");
    // Taken back below the cannon, the aim is let go without a shot.
    ok("move 360 " + std::to_string(GetParam().size.y - 20));
    ok("release");
    ok("wait 0.5");
    EXPECT_EQ(ok("board")["moves"], 25);

    ok("shoot 0 1");
    ok("wait 0.62");
    picture("pop");
    ok("wait 2.5");
    EXPECT_GE(score(), 70) << "seven reds popped";
    expect_texts_whole("pop");
    EXPECT_TRUE(driver.all_ok());
}

// No band of sky between the top bar and the board: its top row hangs right under the bar, or a little behind it.
TEST_P(LevelLook, HangsTheBoardRightUnderTheTopBar) {
    play(kShowcase);
    const nlohmann::json board = ok("board");  // held: the loop would outlive a temporary reply
    float rowTop = 0;
    for (const auto& bubble : board["bubbles"])
        if (bubble["row"] == 0) rowTop = std::max(rowTop, bubble["y"].get<float>() + kBubbleRadius);
    Ref<Object> bar = Object::find("TopbarX");
    if (!bar || !bar->active_in_hierarchy()) bar = Object::find("Topbar");
    ASSERT_TRUE(bar && bar->active_in_hierarchy());
    const float barBottom = bar->get<RectTransform>()->screen_rect(InterfaceView::current()).max().y;
    const float bubbleTop = Camera::main()->world_to_screen({0, rowTop}).y;
    EXPECT_LE(bubbleTop - barBottom, kMostSky) << "sky between the bar and the board at " << GetParam();
    EXPECT_GE(bubbleTop - barBottom, -kBubbleRadius * 100) << "the top row hidden at " << GetParam();
}

// The screen pixels of the score bar's lowest edge.
float bar_bottom() {
    Ref<Object> bar = Object::find("TopbarX");
    if (!bar || !bar->active_in_hierarchy()) bar = Object::find("Topbar");
    return bar && bar->active_in_hierarchy() ? bar->get<RectTransform>()->screen_rect(InterfaceView::current()).max().y
                                             : 0;
}

// Each shown points text: its text and the screen box of its letters.
std::vector<std::pair<std::string, Rect>> shown_points() {
    std::vector<std::pair<std::string, Rect>> shown;
    mainscript* level = mainscript::Instance.get();
    if (!level || !level->CanvasScore) return shown;
    for (Object* root : level->CanvasScore->children()) {
        if (root->name() != "Level/Points" || !root->active_in_hierarchy() || root->child_count() == 0) continue;
        const Object& label = root->child(0);
        const auto* text = label.get<Text>();
        const auto* rect = label.get<RectTransform>();
        if (!text || !rect || text->color().a <= 0 || rect->size().y <= 0) continue;
        const Rect box = rect->screen_rect(InterfaceView::current());
        const glm::vec2 letters = text->preferred_size() * (box.size.y / rect->size().y);
        shown.emplace_back(text->text(), Rect{.min = box.center() - letters / 2.0f, .size = letters});
    }
    return shown;
}

// A kitten's gold points over the top row stay under the score bar from the moment they show until they fade, and
// the pop points beside them, which have no room above, step out of their way.
TEST_P(LevelLook, KeepsTheTopRowsPointsUnderTheScoreBarAndClearOfTheGold) {
    play(kTopRow);
    ok("shoot 0 1");
    int goldSteps = 0;
    for (int step = 0; step < 40; ++step) {
        ok("wait 0.05");
        const auto shown = shown_points();
        const auto gold = std::ranges::find_if(shown, [](const auto& p) { return p.first.size() >= 3; });
        for (const auto& [text, box] : shown) {
            EXPECT_GE(box.min.y, bar_bottom()) << "\"" << text << "\" over the bar at " << GetParam();
            // Once the gold has popped in and its neighbours have had a few frames to step aside.
            if (gold != shown.end() && goldSteps >= 3 && text.size() < 3) {
                EXPECT_FALSE(box.overlaps(gold->second)) << "\"" << text << "\" under the gold at " << GetParam();
            }
        }
        if (gold != shown.end() && ++goldSteps == 3) picture("top_row_points");
    }
    EXPECT_GT(goldSteps, 0) << "the kitten's points showed";
    EXPECT_TRUE(driver.all_ok());
}

TEST_P(LevelLook, ShowsTheComboOfABigClear) {
    play(kCombo);
    ok("shoot -2.7 3.54");
    ok("wait 2.5");
    ok("shoot 0 1");
    ok("wait 1.8");
    picture("combo");
    expect_texts_whole("combo");
    ok("wait 3");
    const auto board = ok("board");
    EXPECT_EQ(board["targets"], 2) << "both kittens of the cluster fell";
    EXPECT_GE(board["score"], 1000) << "the drop and the combo paid";
    EXPECT_TRUE(driver.all_ok());
}

TEST_P(LevelLook, OffersExtraMovesWhenTheMovesRunOut) {
    play(kLastMove);
    ok("shoot 0 1");  // a blue under the reds: no match, and no move left
    ok("until form PreGameOver 10");
    ok("wait 4");  // the offer has come to rest, and the advert for its video has loaded
    picture("extra_moves");
    expect_texts_whole("extra moves");
    EXPECT_TRUE(driver.all_ok());
}

TEST_P(LevelLook, FiresTheBonusBubblesAndShowsTheWin) {
    play(kWin);
    ok("shoot 0 1");
    ok("until state Win 10");
    ok("wait 2.3");  // the board has fallen and the bonus bubbles fly
    picture("win_bonus");
    ok("until form FormPopupWin 20");
    ok("wait 6");  // the stars have landed, the advert for the gift has loaded and the way on has shown
    picture("win");
    expect_texts_whole("win");
    EXPECT_TRUE(driver.all_ok());
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, LevelLook,
                         ::testing::Values(Shape{{720, 960}, "3x4"}, Shape{{720, 1280}, "9x16"},
                                           Shape{{720, 1680}, "9x21"}, Shape{{720, 1280}, "9x16", "de_DE"},
                                           Shape{{720, 1280}, "9x16", "ja_JP"}),
                         [](const auto& info) {
                             return std::string(info.param.name) + "_" + std::string(info.param.locale).substr(0, 2);
                         });

}  // namespace
}  // namespace gb::drive
