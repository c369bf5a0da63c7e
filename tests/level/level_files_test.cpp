// Every level file of the game, read as the game reads it, keeps the rules that play relies on.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/level_data.h"
#include "platform/content/resources.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

constexpr int kLevels = 1210;
constexpr int kNever = 1 << 20;
constexpr int kDeath = 77;

struct Gate {
    int first_kind, last_kind;
    int first_level;
    bool code_gated;  // the code reads the level number, so island mini games must leave the kind out
};

// The first level of each kind. Partner targets are checked on their own.
constexpr Gate kGates[] = {
    {1, 12, 1, false},      {13, 13, 6, false},     {14, 14, 19, false},     {15, 15, 9, false},
    {16, 16, 16, false},    {17, 17, 11, false},    {18, 18, 21, true},      {19, 19, 31, false},
    {20, 22, 41, false},    {23, 28, 51, true},     {29, 64, 61, false},     {65, 70, 71, false},
    {71, 76, 81, false},    {77, 77, 91, false},    {78, 80, kNever, false}, {81, 81, 121, false},
    {82, 85, 141, false},   {86, 86, 161, false},   {87, 87, 231, false},    {88, 91, 261, true},
    {92, 93, 361, true},    {94, 95, 421, true},    {96, 107, 461, true},    {108, 108, 561, true},
    {109, 117, 601, false}, {118, 129, 641, false}, {134, 139, 681, false},  {140, 145, 741, false},
    {146, 159, 801, false},
};
constexpr int kPartnerTargetLevels[] = {4, 7, 14, 17};  // kinds 130 to 133
constexpr int kItemLevels[] = {5, 8, 15, 18};           // red, green, blue, yellow
constexpr int kItemColours[] = {3, 2, 1, 4};            // the plain kinds that charge them
// The fewest bubbles of its colour on a board that offers an item: fewer are gone after a match, and the item's
// charge with them.
constexpr int kItemLeastBubbles = 5;
// Ten more moves has a button of its own and helps on no board in particular: it takes no booster slot.
constexpr int kTenMoves = 7;
// The level whose tutorial first shows each bar booster, by code: rainbow, Poseidon, telescope, super swap. The lock
// boosters (3, 4 and 6) free kinds of bubble and go only where those are.
constexpr int kBoosterLevels[] = {12, 22, 13, kNever, kNever, 14, kNever};

// Whether a lock booster's bubbles are on the board: thieves for 3, a death bubble for 4, dark bubbles or clocks for
// 6.
bool lock_booster_fits(int code, const std::set<int>& kinds) {
    const auto any_in = [&](int first, int last) {
        return std::ranges::any_of(kinds, [&](int kind) { return kind >= first && kind <= last; });
    };
    if (code == 3) return any_in(65, 70);
    if (code == 4) return any_in(kDeath, kDeath);
    return code == 6 && (any_in(86, 86) || any_in(109, 117));
}

// The bar boosters that the player has met by the level and that fit its board.
std::set<int> boosters_met(int level, const std::set<int>& kinds) {
    std::set<int> met;
    for (int code = 0; code < kTenMoves; ++code)
        if (level >= kBoosterLevels[code] || (kBoosterLevels[code] == kNever && lock_booster_fits(code, kinds)))
            met.insert(code);
    return met;
}

// Whether partner item i charges on the level: from its partner's level on, but on a partner's own level only his
// item, so that its lesson is about him alone, and none on level 12, whose rainbow is free.
bool item_is_met(int level, int i) {
    if (level == 12) return false;
    if (const int* own = std::ranges::find(kItemLevels, level); own != std::end(kItemLevels))
        return own - std::begin(kItemLevels) == i;
    return level >= kItemLevels[i];
}

const Gate* gate_of(int kind) {
    for (const Gate& g : kGates)
        if (kind >= g.first_kind && kind <= g.last_kind) return &g;
    return nullptr;
}

bool is_target(int kind) {
    return (kind >= 7 && kind <= 12) || (kind >= 130 && kind <= 133);
}

// The plain colour (1 to 6) that a kind is counted as for the colour weights, 0 for none.
int colour_of(int kind) {
    if (int family = static_cast<int>(LevelData::GetBallColor(static_cast<BallColor>(kind)))) return family;
    static const std::set<int> violet = {5, 11, 27, 53, 54, 55, 56, 57, 58, 69, 75, 104, 105, 124, 125, 139};
    static const std::set<int> pink = {6, 12, 28, 59, 60, 61, 62, 63, 64, 70, 76, 106, 107, 122, 123, 138};
    return violet.contains(kind) ? 5 : pink.contains(kind) ? 6 : 0;
}

struct Cell {
    int row, column;
};

std::vector<Cell> touching(Cell c) {
    const int shift = c.row % 2 ? 0 : -1;
    std::vector<Cell> found = {{c.row, c.column - 1}, {c.row, c.column + 1}};
    for (int other : {c.row - 1, c.row + 1}) {
        found.push_back({other, c.column + shift});
        found.push_back({other, c.column + shift + 1});
    }
    std::erase_if(found, [](Cell n) {
        return n.row < 0 || n.row >= LevelData::kRows || n.column < 0 || n.column >= 12 ||
               !LevelData::CellExists(n.row, n.column);
    });
    return found;
}

int tile(Cell c) {
    return LevelData::map[c.row][c.column];
}

// Bubbles that no chain of touching bubbles joins to row 0.
int loose_bubbles() {
    bool reached[LevelData::kRows][12] = {};
    std::vector<Cell> todo;
    for (int c = 0; c < 12; ++c)
        if (LevelData::map[0][c] > 0) todo.push_back({0, c}), reached[0][c] = true;
    while (!todo.empty()) {
        const Cell at = todo.back();
        todo.pop_back();
        for (Cell n : touching(at))
            if (tile(n) > 0 && !reached[n.row][n.column]) reached[n.row][n.column] = true, todo.push_back(n);
    }
    int loose = 0;
    for (int r = 0; r < LevelData::kRows; ++r)
        for (int c = 0; c < 12; ++c) loose += LevelData::map[r][c] > 0 && !reached[r][c];
    return loose;
}

// One cell along a line of 0, 60 or 120 degrees, forwards (right, up-right, up-left) or backwards.
Cell along(Cell c, int angle, int direction) {
    if (angle == 0) return {c.row, c.column + direction};
    const int row = c.row - direction;
    const bool odd = c.row % 2 != 0;
    if ((angle == 60) == (direction > 0)) return {row, c.column + (odd ? 1 : 0)};
    return {row, c.column - (odd ? 0 : 1)};
}

bool on_board(Cell c) {
    return c.row >= 0 && c.row < LevelData::kRows && c.column >= 0 && c.column < 12;
}

// A chain must lie in a line of chains of its angle that reaches a lock of that angle.
bool chain_is_locked(Cell c) {
    const int stage = (tile(c) - 29) % 6;  // 0 to 2 chain, 3 to 5 lock
    const int angle = 60 * stage;
    for (int direction : {1, -1}) {
        for (Cell n = along(c, angle, direction); on_board(n); n = along(n, angle, direction)) {
            const int kind = tile(n);
            if (kind < 29 || kind > 64) break;
            const int other = (kind - 29) % 6;
            if (other == stage + 3) return true;
            if (other != stage) break;
        }
    }
    return false;
}

struct LevelFile {
    std::string name;
    int level;  // 0 for an island mini game
};

std::vector<LevelFile> every_level_file() {
    std::vector<LevelFile> files;
    for (int n = 1; n <= kLevels; ++n) files.push_back({std::to_string(n), n});
    for (auto [game, variants] : {std::pair{"Rainbow", 4}, {"GodSea", 3}, {"Telescope", 3}, {"SuperSwap", 3}})
        for (int v = 1; v <= variants; ++v) files.push_back({game + std::to_string(v), 0});
    return files;
}

// Values no file writes, so that a property missing from a file shows.
void mark_unread() {
    constexpr float kUnread = -12345;
    LevelData::target_num = LevelData::MaxAmount = kUnread;
    LevelData::Boost.fill(static_cast<int>(kUnread));
    LevelData::firstColor = static_cast<int>(kUnread);
    LevelData::star1(static_cast<int>(kUnread));
    LevelData::star2(static_cast<int>(kUnread));
    LevelData::star3(static_cast<int>(kUnread));
    LevelData::Value_Item.fill(kUnread);
    for (float* w : {&LevelData::prob_blue, &LevelData::prob_green, &LevelData::prob_red, &LevelData::prob_yellow,
                     &LevelData::prob_violet, &LevelData::prob_pink})
        *w = kUnread;
}

std::vector<std::string> unread_properties() {
    constexpr float kUnread = -12345;
    std::vector<std::string> missing;
    const auto check = [&](bool unread, const char* name) {
        if (unread) missing.emplace_back(name);
    };
    check(LevelData::target_num == kUnread, "TG");
    check(LevelData::MaxAmount == kUnread, "LMT");
    for (int b : LevelData::Boost) check(b == static_cast<int>(kUnread), "BOOST_");
    check(LevelData::firstColor == static_cast<int>(kUnread), "FirstColor");
    check(LevelData::star1() == static_cast<int>(kUnread) || LevelData::star2() == static_cast<int>(kUnread) ||
              LevelData::star3() == static_cast<int>(kUnread),
          "STAR");
    for (float v : LevelData::Value_Item) check(v == kUnread, "item_");
    for (float w : {LevelData::prob_blue, LevelData::prob_green, LevelData::prob_red, LevelData::prob_yellow,
                    LevelData::prob_violet, LevelData::prob_pink})
        check(w == kUnread, "prob_");
    return missing;
}

float weight_of(int colour) {
    const float weights[] = {LevelData::prob_blue,   LevelData::prob_green,  LevelData::prob_red,
                             LevelData::prob_yellow, LevelData::prob_violet, LevelData::prob_pink};
    return weights[colour - 1];
}

struct LevelFiles : EngineFixture {
    // Everything wrong with the file just read, as readable lines.
    std::vector<std::string> faults(const LevelFile& file) {
        std::vector<std::string> found;
        const auto fault = [&](std::string text) { found.push_back(file.name + ": " + std::move(text)); };
        for (const std::string& name : unread_properties()) fault("no property " + name);
        if (LevelData::MaxAmount < 3) fault("fewer than 3 moves");
        // Any win earns the first star, and each further star asks for more.
        if (LevelData::star1() <= 0 || LevelData::star2() <= LevelData::star1() ||
            LevelData::star3() <= LevelData::star2())
            fault(fmt::format("stars at {}, {} and {}", LevelData::star1(), LevelData::star2(), LevelData::star3()));
        if (LevelData::colorsDict.empty()) fault("no blue, green, red or yellow bubble");
        const bool first_on_board = std::ranges::any_of(
            LevelData::colorsDict, [](const auto& e) { return static_cast<int>(e.second) == LevelData::firstColor; });
        if (!first_on_board) fault("the first colour is not on the board");

        int targets = 0;
        bool gift = false;
        std::set<int> colours, kinds;
        std::map<int, int> bubbles_of;  // by colour
        for (int r = 0; r < LevelData::kRows; ++r) {
            for (int c = 0; c < 12; ++c) {
                const int kind = LevelData::map[r][c];
                if (kind <= 0) continue;
                const std::string where = fmt::format("kind {} at row {}, column {}", kind, r, c);
                if (r >= 90) fault(where + " is below row 89");
                targets += is_target(kind);
                kinds.insert(kind);
                gift |= kind == 87;
                if (int colour = colour_of(kind)) {
                    colours.insert(colour);
                    ++bubbles_of[colour];
                }
                if (kind >= 130 && kind <= 133 && file.level != kPartnerTargetLevels[kind - 130])
                    fault(where + ": a partner's target off its level");
                if (const Gate* g = gate_of(kind)) {
                    if (file.level > 0 && file.level < g->first_level) fault(where + " comes before its first level");
                    if (file.level == 0 && (g->code_gated || g->first_level == kNever))
                        fault(where + " acts only by level number");
                }
                if (kind >= 29 && kind <= 64 && (kind - 29) % 6 < 3 && !chain_is_locked({r, c}))
                    fault(where + ": a chain with no lock of its angle in its line");
                if (kind == kDeath) {
                    // A shot that comes to rest against it loses the level: it starts hidden, and not where
                    // the shots that free a cat land.
                    const std::vector<Cell> around = touching({r, c});
                    if (std::ranges::any_of(around, [](Cell n) { return tile(n) <= 0; }))
                        fault(where + ": a death bubble open to the first shot");
                    if (std::ranges::any_of(around, [](Cell n) { return is_target(tile(n)); }))
                        fault(where + ": a death bubble beside a cat");
                }
            }
        }
        if (LevelData::target_num < 1 || LevelData::target_num > static_cast<float>(targets))
            fault(fmt::format("{} targets to free of {}", LevelData::target_num, targets));
        if (int loose = loose_bubbles()) fault(fmt::format("{} bubbles hang from nothing", loose));
        for (int colour : colours) {
            const float w = weight_of(colour);
            if (w <= 0 || w != std::floor(w)) fault(fmt::format("colour {} has weight {}", colour, w));
        }

        std::set<int> codes;
        for (int code : LevelData::Boost) {
            if (code < -1 || code > kTenMoves) fault(fmt::format("booster code {}", code));
            if (code == kTenMoves) fault("ten more moves in a booster slot");
            if (code >= 0 && !codes.insert(code).second) fault(fmt::format("booster {} twice", code));
        }
        if (file.level > 0) {
            // The bar offers what the player has met, and leaves no slot empty while a booster met is left out.
            const std::set<int> met = boosters_met(file.level, kinds);
            for (int code : codes)
                if (code < kTenMoves && !met.contains(code))
                    fault(fmt::format("booster {} before it is met or where it frees nothing", code));
            if (codes.size() < 4)
                for (int code : met)
                    if (!codes.contains(code))
                        fault(fmt::format("booster {} left out of a bar with a slot free", code));
        }
        const bool rainbow_game = file.name.starts_with("Rainbow");
        for (int i = 0; i < 4; ++i) {
            // An item charges only from bubbles of its colour: a board with a handful of them or none leaves it out.
            const bool met = file.level == 0 ? !rainbow_game : item_is_met(file.level, i);
            const bool expected = met && bubbles_of[kItemColours[i]] >= kItemLeastBubbles;
            if (LevelData::Id_item[i] != expected)
                fault(fmt::format("partner item {} is {}", i, LevelData::Value_Item[i]));
        }
        if (gift && std::ranges::none_of(LevelData::Id_item, [](bool on) { return on; }))
            fault("a gift with no partner item");
        return found;
    }
};

TEST_F(LevelFiles, EveryLevelKeepsTheRulesOfPlay) {
    std::vector<std::string> found;
    for (const LevelFile& file : every_level_file()) {
        const auto text = Resources::text("Levels/" + file.name);
        if (!text) {
            found.push_back(file.name + ": missing");
            continue;
        }
        mark_unread();
        if (!LevelData::ProcessGameDataFromXML(*text, file.name)) {
            found.push_back(file.name + ": not read");
            continue;
        }
        for (std::string& f : faults(file)) found.push_back(std::move(f));
    }
    for (const std::string& line : logged()) found.push_back(line);
    EXPECT_TRUE(found.empty()) << found.size() << " faults, the first: " << found.front();
    for (size_t i = 0; i < std::min<size_t>(found.size(), 20); ++i) ADD_FAILURE() << found[i];
}

// Every kind that a board can hold appears on some level, and every obstacle and special bubble keeps mixing in with
// the newer ones to the end of the game: each still shows up in its last third.
TEST_F(LevelFiles, EveryKindAppearsAndOlderKindsMixInToTheEnd) {
    constexpr int kLastThird = kLevels - kLevels / 3;
    std::set<int> anywhere, late;
    for (int n = 1; n <= kLevels; ++n) {
        const auto text = Resources::text("Levels/" + std::to_string(n));
        ASSERT_TRUE(text && LevelData::ProcessGameDataFromXML(*text, std::to_string(n))) << n;
        for (int r = 0; r < LevelData::kRows; ++r) {
            for (int c = 0; c < 12; ++c) {
                const int kind = LevelData::map[r][c];
                if (kind <= 0) continue;
                anywhere.insert(kind);
                if (n > kLastThird) late.insert(kind);
            }
        }
    }
    for (const Gate& g : kGates) {
        if (g.first_level == kNever) continue;
        bool seen_late = false;
        for (int kind = g.first_kind; kind <= g.last_kind; ++kind) {
            EXPECT_TRUE(anywhere.contains(kind)) << "kind " << kind << " is on no board";
            seen_late |= late.contains(kind);
        }
        EXPECT_TRUE(seen_late) << "kinds " << g.first_kind << " to " << g.last_kind << " stop before level "
                               << kLastThird + 1;
    }
}

// The rules above, shown to catch what they are for on a small board each.
TEST_F(LevelFiles, TheChecksCatchBrokenBoards) {
    // A one-colour board; `set` gives some properties other values than those of a bare level.
    const auto read = [](const std::string& tiles, const std::map<std::string, std::string>& set = {}) {
        mark_unread();
        const auto property = [&](const char* name, const char* value) {
            const auto given = set.find(name);
            return fmt::format(R"(<property name="{}" value="{}"/>)", name, given == set.end() ? value : given->second);
        };
        std::string xml = "<level>";
        for (const char* name : {"BOOST_1", "BOOST_2", "BOOST_3", "BOOST_4"}) xml += property(name, "-1");
        xml += property("TG", "1") + property("LMT", "20") + property("FirstColor", "1");
        for (const char* name : {"item_red", "item_green", "item_blue", "item_yellow", "prob_green", "prob_red",
                                 "prob_yellow", "prob_violet", "prob_pink"})
            xml += property(name, "0");
        xml += property("STAR1", "100") + property("STAR2", "200") + property("STAR3", "300");
        xml += property("prob_blue", "4") + tiles + "</level>";
        ASSERT_TRUE(LevelData::ProcessGameDataFromXML(xml, "fixture"));
    };
    const auto gids = [](const std::vector<int>& kinds) {
        std::string out;
        for (int k : kinds) out += fmt::format(R"(<tile gid="{}"/>)", k);
        return out;
    };
    const LevelFile level3{"fixture", 3};
    read(gids({1, 7, 1}));
    EXPECT_TRUE(faults(level3).empty());
    // Row 0 holds a blue and a target; row 2 holds a bubble that touches nothing above it.
    read(gids({1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(faults(level3).size(), 1u);
    read(gids({1, 7, 17}));  // iron before level 11
    EXPECT_EQ(faults(level3).size(), 1u);
    read(gids({1, 7, 1}), {{"BOOST_2", "7"}});  // ten more moves in the bar
    EXPECT_EQ(faults(level3).size(), 1u);
    read(gids({1, 7, 1}), {{"STAR2", "300"}, {"STAR3", "200"}});  // three stars for less than two
    EXPECT_EQ(faults(level3).size(), 1u);
    // By level 20 every partner item is met, but a blue board charges only the blue one; the bar holds the
    // rainbow, the telescope and the super swap, and Poseidon only from level 22.
    const LevelFile level20{"fixture", 20};
    const std::map<std::string, std::string> bar20 = {
        {"item_blue", "0.2"}, {"BOOST_1", "0"}, {"BOOST_2", "2"}, {"BOOST_3", "5"}};
    const std::string blue_row = gids({1, 7, 1, 1, 1, 1});
    read(blue_row, bar20);
    EXPECT_TRUE(faults(level20).empty());
    read(gids({1, 7, 1}), bar20);  // the blue item on a board of two blue bubbles
    EXPECT_EQ(faults(level20).size(), 1u);
    auto with = [&](std::map<std::string, std::string> more) {
        more.insert(bar20.begin(), bar20.end());
        return more;
    };
    read(blue_row, with({{"item_red", "0.2"}}));
    EXPECT_EQ(faults(level20).size(), 1u);
    read(blue_row, with({{"BOOST_4", "1"}}));  // Poseidon before it is met
    EXPECT_EQ(faults(level20).size(), 1u);
    read(blue_row, with({{"BOOST_4", "4"}}));  // a death bubble's lock with none on the board
    EXPECT_EQ(faults(level20).size(), 1u);
    read(blue_row, with({{"BOOST_3", "-1"}}));  // the super swap left out with slots free
    EXPECT_EQ(faults(level20).size(), 1u);
    // A rainbow mini game: no partner items, and no kind that acts by level number.
    const LevelFile mini{"Rainbow9", 0};
    read(gids({1, 7, 29}));  // a chain with no lock
    EXPECT_EQ(faults(mini).size(), 1u);
    read(gids({1, 7, 29, 32}));  // the chain and a lock of its angle in its row
    EXPECT_TRUE(faults(mini).empty());
    read(gids({1, 7, 23}));  // a colour-changing bubble
    EXPECT_EQ(faults(mini).size(), 1u);
    // A death bubble beside a cat and open below, then hidden among plain bubbles.
    read(gids({1, 7, 77}));
    EXPECT_EQ(faults(mini).size(), 2u);
    read(gids({7, 1, 1,  1, 0, 0, 0, 0, 0, 0, 0, 0,  //
               1, 1, 77, 1, 0, 0, 0, 0, 0, 0, 0, 0,  //
               0, 0, 1,  1}));
    EXPECT_TRUE(faults(mini).empty());
}

}  // namespace
}  // namespace gb
