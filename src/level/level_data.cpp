/*
 * Reads a level's XML into the static fields of LevelData. The present values are copied into a
 * Reading, the file's properties, tiles and colour weights are laid over that copy, and commit
 * writes it back only once nothing has failed. Load wraps this with the fetch of the text and the
 * reset of WinAmount. The family tables at the top serve both the tile reading and the public
 * colour checks.
 */
#include "level/level_data.h"

#include <algorithm>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "data/variable_system.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/content/xml_load.h"
#include "platform/system/culture.h"

namespace gb {

namespace {

// Every field a reading may change, so that a file is applied whole or not at all.
struct Reading {
    decltype(LevelData::map) map{};
    // These fields have no initial values of their own; current() must supply each of them.
    float target_num, MaxAmount, limitAmount;
    std::array<int, 4> Boost;
    int firstColor, star1, star2, star3;
    std::array<float, 4> Value_Item;
    std::array<bool, 4> Id_item;
    float prob_blue, prob_green, prob_red, prob_yellow, prob_violet, prob_pink;
    // Built by read_weights, one entry for each colour with a weight above 0.
    std::vector<std::pair<BallColor, int>> percent_colors;
    std::map<int, BallColor> colorsDict;
    // The next free number in colorsDict, which is also the count of colours found so far.
    int key = 0;
};

constexpr std::array<std::string_view, 4> kItemNames = {"item_red", "item_green", "item_blue", "item_yellow"};

// The four families, kinds listed once each.
constexpr std::array<int, 17> kBlueKinds = {1, 7, 23, 29, 30, 31, 32, 33, 34, 65, 71, 82, 96, 97, 118, 119, 134};
// No kind stands in two families, so the order in which GetBallColor asks them does not matter. A
// table that grows changes its array size, which in() has to match.
constexpr std::array<int, 17> kGreenKinds = {2, 8, 24, 35, 36, 37, 38, 39, 40, 66, 72, 83, 98, 99, 120, 121, 135};
constexpr std::array<int, 17> kRedKinds = {3, 9, 25, 41, 42, 43, 44, 45, 46, 67, 73, 84, 100, 101, 126, 127, 136};
constexpr std::array<int, 17> kYellowKinds = {4, 10, 26, 47, 48, 49, 50, 51, 52, 68, 74, 85, 102, 103, 128, 129, 137};

bool in(const std::array<int, 17>& kinds, BallColor kind) {
    return std::ranges::find(kinds, static_cast<int>(kind)) != kinds.end();
}

// Thrown by integer and decimal to leave the property loop at once, and caught in
// ProcessGameDataFromXML, which logs the field's name.
struct Fault {
    std::string field;
};

// Throws instead of falling back to a default, so one malformed number rejects the whole file. A
// tile's gid is treated more mildly, in tile_value.
int integer(const pugi::xml_node& property, std::string_view name) {
    if (auto value = culture::parse_int(property.attribute("value").as_string())) return *value;
    throw Fault{std::string(name)};
}

float decimal(const pugi::xml_node& property, std::string_view name) {
    if (auto value = culture::parse_float(property.attribute("value").as_string())) return *value;
    throw Fault{std::string(name)};
}

// Step 2 of the reading: every name is compared, the last of a name wins.
void read_property(Reading& r, const pugi::xml_node& property) {
    const std::string_view name = property.attribute("name").as_string();
    // Names count from 1 and slots from 0: BOOST_1 goes to Boost[0], BOOST_4 to Boost[3].
    for (int slot = 0; slot < 4; ++slot)
        if (name == "BOOST_" + std::to_string(slot + 1)) r.Boost[slot] = integer(property, name);
    if (name == "TG") r.target_num = static_cast<float>(integer(property, name));
    // Both limits start equal, from the one property.
    if (name == "LMT") r.MaxAmount = r.limitAmount = static_cast<float>(integer(property, name));
    if (name == "FirstColor") r.firstColor = integer(property, name);
    for (size_t i = 0; i < kItemNames.size(); ++i) {
        if (name != kItemNames[i]) continue;
        r.Value_Item[i] = decimal(property, name);
        // The flag follows the value, so an item given as 0 is switched off even if the level
        // before had it on.
        r.Id_item[i] = r.Value_Item[i] != 0;
    }
    if (name == "STAR1") r.star1 = integer(property, name);
    if (name == "STAR2") r.star2 = integer(property, name);
    if (name == "STAR3") r.star3 = integer(property, name);
    const std::pair<std::string_view, float*> weights[] = {
        {"prob_blue", &r.prob_blue},     {"prob_green", &r.prob_green},   {"prob_red", &r.prob_red},
        {"prob_yellow", &r.prob_yellow}, {"prob_violet", &r.prob_violet}, {"prob_pink", &r.prob_pink}};
    for (auto [weight_name, field] : weights)
        if (name == weight_name) *field = decimal(property, name);
}

// Step 3: a tile that names no kind, or stands where no cell is, is logged and read as an empty cell.
int tile_value(const pugi::xml_node& tile, int row, int column, std::string_view source) {
    // A null node stands for a tile the file does not have; it is empty without a warning.
    if (!tile) return 0;
    // A gid that cannot be parsed also counts as 0, an empty cell, and does not reject the file.
    const int value = culture::parse_int(tile.attribute("gid").as_string()).value_or(0);
    if (value < 0 || value > LevelData::kLastKind) {
        log::warn("{}: tile at row {}, column {} is {}, which names no bubble kind; read as empty", source, row, column,
                  value);
        return 0;
    }
    if (value != 0 && !LevelData::CellExists(row, column)) {
        log::warn("{}: tile at row {}, column {} stands where the board has no cell; read as empty", source, row,
                  column);
        return 0;
    }
    return value;
}

void read_tiles(Reading& r, const pugi::xml_document& doc, std::string_view source) {
    std::vector<pugi::xml_node> tiles;
    for (const pugi::xpath_node& found : doc.select_nodes("//tile")) {
        // Tiles beyond the board's count are ignored. XPath selects them wherever they are nested.
        if (tiles.size() == LevelData::kTiles) break;
        tiles.push_back(found.node());
    }
    for (int row = 0; row < LevelData::kRows; ++row) {
        for (int column = 0; column < LevelData::kColumns; ++column) {
            // Tiles run row by row, so row 2, column 3 is tile 2 * kColumns + 3.
            const int cell = row * LevelData::kColumns + column;
            const auto index = static_cast<size_t>(cell);
            // A file with too few tiles leaves the remaining cells empty, because each missing one
            // is passed on as a null node.
            const int value = tile_value(index < tiles.size() ? tiles[index] : pugi::xml_node(), row, column, source);
            const BallColor family = LevelData::GetBallColor(static_cast<BallColor>(value));
            const bool known = std::ranges::any_of(r.colorsDict, [&](const auto& e) { return e.second == family; });
            // Colours are numbered by first appearance: tiles of red, blue and red again give 0
            // for red and 1 for blue, and key ends at 2. Empty cells and kinds outside the four
            // families map to random and add nothing.
            if (family != BallColor::random && !known) r.colorsDict[r.key++] = family;
            r.map[row][column] = value;
        }
    }
}

// Step 4: the weights in the order the next-colour draw expects.
void read_weights(Reading& r) {
    r.percent_colors.clear();
    const std::pair<BallColor, float> order[] = {{BallColor::blue, r.prob_blue},   {BallColor::red, r.prob_red},
                                                 {BallColor::green, r.prob_green}, {BallColor::yellow, r.prob_yellow},
                                                 {BallColor::pink, r.prob_pink},   {BallColor::violet, r.prob_violet}};
    // The fraction is cut off, so a weight of 12.7 is stored as 12. Colours at 0 or below get no
    // entry at all.
    for (auto [color, weight] : order)
        if (weight > 0) r.percent_colors.emplace_back(color, static_cast<int>(weight));
}

// Starts from the values in force, so a property that the file leaves out keeps what it had.
Reading current() {
    using L = LevelData;
    // The values are matched to the fields of Reading by position, so the two orders must change
    // together. The last three are the weight list, the colour set and its counter, which start
    // fresh.
    return {L::map,
            L::target_num,
            L::MaxAmount,
            L::limitAmount,
            L::Boost,
            L::firstColor,
            L::star1(),
            L::star2(),
            L::star3(),
            L::Value_Item,
            L::Id_item,
            L::prob_blue,
            L::prob_green,
            L::prob_red,
            L::prob_yellow,
            L::prob_violet,
            L::prob_pink,
            {},
            {},
            0};
}

// The one place where a reading reaches LevelData. A field added to Reading needs a line here as
// well as in current(), or its new value is lost.
void commit(Reading&& r) {
    using L = LevelData;
    L::map = r.map;
    L::target_num = r.target_num;
    L::MaxAmount = r.MaxAmount;
    L::limitAmount = r.limitAmount;
    L::Boost = r.Boost;
    L::firstColor = r.firstColor;
    L::star1(r.star1);
    L::star2(r.star2);
    L::star3(r.star3);
    L::Value_Item = r.Value_Item;
    L::Id_item = r.Id_item;
    L::prob_blue = r.prob_blue;
    L::prob_green = r.prob_green;
    L::prob_red = r.prob_red;
    L::prob_yellow = r.prob_yellow;
    L::prob_violet = r.prob_violet;
    L::prob_pink = r.prob_pink;
    L::percent_colors = std::move(r.percent_colors);
    L::colorsDict = std::move(r.colorsDict);
    L::key = r.key;
}

}  // namespace

// Returns false with LevelData unchanged if the text does not parse or a number is malformed. The
// source is a name for the log messages and is not opened here.
bool LevelData::ProcessGameDataFromXML(std::string_view text, std::string_view source) {
    const auto doc = parse_xml(text, source);
    if (!doc) return false;
    // The colour set starts empty for each file, so that no level inherits the colours of one read before it.
    Reading r = current();
    try {
        for (const pugi::xpath_node& found : doc->select_nodes("//property")) read_property(r, found.node());
    } catch (const Fault& fault) {
        log::error("{}: property \"{}\" is not a number of its form; the level is not read", source, fault.field);
        // Some fields of r may have changed by now, but r is only a copy and is dropped.
        return false;
    }
    read_tiles(r, *doc, source);
    read_weights(r);
    commit(std::move(r));
    return true;
}

bool LevelData::Load(std::string_view resource) {
    const auto text = Resources::text(resource);
    if (!text) {
        log::error("{}: the level file cannot be read; the level is not read", resource);
        return false;
    }
    if (!ProcessGameDataFromXML(*text, resource)) return false;
    // Cleared only after a successful reading; a failed load keeps the count along with the old
    // level.
    WinAmount = 0;
    return true;
}

bool LevelData::LoadDataFromXML(int currentLevel) {
    // Level 12 is read from "Levels/12".
    return Load("Levels/" + std::to_string(currentLevel));
}

bool LevelData::LoadDataFromXMLMiniGame() {
    const std::string mode = VariableSystem::MiniGameMode();
    log::debug("=================> Load MiniGame Mod: {}", mode);
    // The mode's text takes the place of the level number in the resource name.
    return Load("Levels/" + mode);
}

bool LevelData::CheckBallBlueColor(BallColor kind) {
    return in(kBlueKinds, kind);
}
bool LevelData::CheckBallGreenColor(BallColor kind) {
    return in(kGreenKinds, kind);
}
bool LevelData::CheckBallRedColor(BallColor kind) {
    return in(kRedKinds, kind);
}
bool LevelData::CheckBallYellowColor(BallColor kind) {
    return in(kYellowKinds, kind);
}

// Reduces a kind to its family's plain colour: 29 gives blue, 36 gives green. A kind in none of
// the tables, such as 0 or 5, gives random, which read_tiles takes to mean no colour.
BallColor LevelData::GetBallColor(BallColor kind) {
    if (CheckBallBlueColor(kind)) return BallColor::blue;
    if (CheckBallGreenColor(kind)) return BallColor::green;
    if (CheckBallRedColor(kind)) return BallColor::red;
    if (CheckBallYellowColor(kind)) return BallColor::yellow;
    return BallColor::random;
}

}  // namespace gb
