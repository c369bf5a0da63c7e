/*
 * Turns the island's JSON design file into typed tables, checking each field as it is read. Small
 * readers (member, whole, boost, list) each fetch one value and throw a Fault carrying its path;
 * stars, product and the level readers build on them, and read assembles the five buildings. The
 * path is passed down as text and grows at each step, so an error can point at the exact entry.
 * LoadIslandTables keeps the result for the life of the program and falls back to empty tables.
 */
#include "island/island_data.h"

#include <array>

#include <nlohmann/json.hpp>

#include "data/design/table_field.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"

namespace gb {

namespace {
using json = nlohmann::json;

using Fault = TableError;  // names the field at fault

// The order must follow TimeType: product casts a position here to the enum, and TimeTypeName goes
// the other way.
constexpr std::array kTimeTypes = {"Year",    "Month",   "Week",        "Day", "Hours",
                                   "Minutes", "Seconds", "Miniseconds", "None"};

// The products each producing building must list at every level, in the order the table lists them.
struct Products {
    const char* building;
    std::vector<BoostType> types;
};
// read picks these rows by index, so their order is tied to the calls there.
const Products kProducts[] = {{"Lighthouse", {BoostType::ShowMoreWay, BoostType::Gold}},
                              {"Castle", {BoostType::UnLimitTimePlay, BoostType::Gold}},
                              {"Forest", {BoostType::ThreeBallShow, BoostType::Gold}},
                              {"Goldmine", {BoostType::Gold}}};
// Modes that each playground level must list. Their order in the file is free, and others may
// stand beside them.
const BoostType kModes[] = {BoostType::Dragon, BoostType::RainBow, BoostType::ThreeBallShow, BoostType::ShowMoreWay};

// The returned reference points into the parsed document and is valid only while that document
// lives.
const json& member(const json& parent, const char* name, const std::string& at) {
    if (!parent.is_object()) throw Fault{at + ": must be an object"};
    auto it = parent.find(name);
    if (it == parent.end()) throw Fault{at + "." + name + ": missing"};
    return *it;
}

// The type is tested before get, which would otherwise throw the JSON library's own error on a
// string. A number written as 2.0 is refused too, since the library stores it as a float.
int whole(const json& parent, const char* name, const std::string& at, int least) {
    const json& value = member(parent, name, at);
    if (!value.is_number_integer() || value.get<int>() < least)
        throw Fault{at + "." + name + ": must be a whole number of " + std::to_string(least) + " or more"};
    return value.get<int>();
}

// Compares the text with the name of each type from 0 through Random; a value that isn't text
// skips the search and ends in the same fault.
BoostType boost(const json& parent, const char* name, const std::string& at) {
    const json& value = member(parent, name, at);
    if (value.is_string())
        for (int i = 0; i <= static_cast<int>(BoostType::Random); ++i)
            if (BoostTypeName(static_cast<BoostType>(i)) == value.get<std::string>()) return static_cast<BoostType>(i);
    throw Fault{at + "." + name + ": must name a booster"};
}

const json& list(const json& parent, const char* name, const std::string& at, size_t count) {
    const json& value = member(parent, name, at);
    if (!value.is_array() || value.size() != count)
        throw Fault{at + "." + name + ": must hold " + std::to_string(count) + " entries, one a level"};
    return value;
}

// The number of entries sets the building's top level. Costs of [5, 8] give "Level 1" at 5 stars,
// "Level 2" at 8, and a top level of 2.
std::vector<StarUpgrade> stars(const json& doc, const std::string& at) {
    const json& value = member(doc, "Stars", at);
    if (!value.is_array() || value.empty()) throw Fault{at + ".Stars: must hold a cost for each level"};
    std::vector<StarUpgrade> out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number_integer() || value[i].get<int>() < 1)
            throw Fault{at + ".Stars[" + std::to_string(i) + "]: must be a whole number of 1 or more"};
        out.push_back({"Level " + std::to_string(i + 1), value[i].get<int>()});
    }
    return out;
}

BenefitOverTimeSimple product(const json& doc, const std::string& at) {
    BenefitOverTimeSimple p;
    p.Type = boost(doc, "Type", at);
    p.Store = whole(doc, "Store", at, 1);
    p.Number = whole(doc, "Number", at, 1);
    const json& time = member(doc, "Time", at);
    // Unlike the counts above, the period may be a fraction, such as 0.5 of its unit.
    if (!time.is_number() || time.get<float>() <= 0) throw Fault{at + ".Time: must be above 0"};
    p.Time = time.get<float>();
    const json& unit = member(doc, "TimeType", at);
    bool known = false;
    // The string test sits in the loop condition, so a unit of another kind never reaches get and
    // is reported as unknown below.
    for (size_t i = 0; i < kTimeTypes.size() && unit.is_string(); ++i)
        if (unit.get<std::string>() == kTimeTypes[i]) {
            p.timeType = static_cast<TimeType>(i);
            known = true;
        }
    if (!known) throw Fault{at + ".TimeType: must name a unit of time"};
    return p;
}

// Row i describes level i + 1. Products are matched by position, so the right products in the
// wrong order are refused; a wrong second product in Castle's third row is reported at
// Castle.Normals[2][1].Type.
std::vector<BenefitOverTimeLevel> over_time_levels(const json& doc, const char* name, const std::string& at,
                                                   const Products& products, size_t count) {
    const json& rows = list(doc, name, at, count);
    std::vector<BenefitOverTimeLevel> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row_at = at + "." + name + "[" + std::to_string(i) + "]";
        if (!rows[i].is_array() || rows[i].size() != products.types.size())
            throw Fault{row_at + ": must list " + std::to_string(products.types.size()) + " products"};
        BenefitOverTimeLevel level{"Level " + std::to_string(i + 1), {}};
        for (size_t j = 0; j < rows[i].size(); ++j) {
            level.lstGift.push_back(product(rows[i][j], row_at + "[" + std::to_string(j) + "]"));
            if (level.lstGift.back().Type != products.types[j])
                throw Fault{row_at + "[" + std::to_string(j) + "].Type: must be " +
                            std::string(BoostTypeName(products.types[j]))};
        }
        out.push_back(std::move(level));
    }
    return out;
}

template <class Table>
Table producer(const json& doc, const Products& products) {
    const std::string at = products.building;
    const json& entry = member(doc, products.building, "");
    Table b;
    b.LevelUnlock = whole(entry, "LevelUnlock", at, 1);
    // Stars are read before the levels because their count is the number of rows that both Normals
    // and Vips must have.
    b.Stars = stars(entry, at);
    b.Normals = over_time_levels(entry, "Normals", at, products, b.Stars.size());
    b.Vips = over_time_levels(entry, "Vips", at, products, b.Stars.size());
    return b;
}

std::vector<BenefitPlayGameLevel> play_levels(const json& doc, const char* name, const std::string& at, size_t count) {
    const json& rows = list(doc, name, at, count);
    std::vector<BenefitPlayGameLevel> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row_at = at + "." + name + "[" + std::to_string(i) + "]";
        if (!rows[i].is_array()) throw Fault{row_at + ": must list the modes"};
        BenefitPlayGameLevel level{"Level " + std::to_string(i + 1), {}};
        for (size_t j = 0; j < rows[i].size(); ++j) {
            const std::string gift_at = row_at + "[" + std::to_string(j) + "]";
            // Turn may be 0, which keeps a mode listed with no games at that level, while a gift
            // must be at least 1.
            level.lstGift.push_back({boost(rows[i][j], "GameMode", gift_at), whole(rows[i][j], "Turn", gift_at, 0),
                                     whole(rows[i][j], "NumberGift", gift_at, 1)});
        }
        // This looks only for absent modes; a mode listed twice passes.
        for (BoostType mode : kModes) {
            bool listed = false;
            for (const auto& gift : level.lstGift) listed = listed || gift.GameMode == mode;
            if (!listed) throw Fault{row_at + ": lacks " + std::string(BoostTypeName(mode))};
        }
        out.push_back(std::move(level));
    }
    return out;
}

IslandTables read(const json& doc) {
    IslandTables t;
    t.Lighthouse = producer<LighthouseScriptable>(doc, kProducts[0]);
    t.Castle = producer<CastleScriptable>(doc, kProducts[1]);
    t.Forest = producer<ForestScriptable>(doc, kProducts[2]);
    t.Goldmine = producer<GoldmineScriptable>(doc, kProducts[3]);
    const json& play = member(doc, "PlayGround", "");
    t.PlayGround.LevelUnlock = whole(play, "LevelUnlock", "PlayGround", 1);
    t.PlayGround.Stars = stars(play, "PlayGround");
    t.PlayGround.Normals = play_levels(play, "Normals", "PlayGround", t.PlayGround.Stars.size());
    t.PlayGround.Vips = play_levels(play, "Vips", "PlayGround", t.PlayGround.Stars.size());
    return t;
}
}  // namespace

std::optional<IslandTables> ParseIslandTables(std::string_view text, std::string& error) {
    return ParseJsonTable<IslandTables>(text, error, [](const json& root) { return read(root); });
}

// The static is filled on the first call, and a failure is kept as well, so a later call doesn't
// try again. The error text starts as "missing" to cover a resource that can't be found, when the
// parser never runs. Empty tables have a LevelUnlock of 0, which IslandBase treats as locked.
const IslandTables& LoadIslandTables() {
    static const IslandTables tables = [] {
        std::string error = "missing";
        if (auto text = Resources::text(kIslandTablesResource))
            if (auto parsed = ParseIslandTables(*text, error)) return *parsed;
        log::error("{}: {}", kIslandTablesResource, error);
        return IslandTables{};
    }();
    return tables;
}

// A negative value becomes a huge index in the cast, so the one bound check covers both ends and
// gives "None".
std::string_view TimeTypeName(TimeType unit) {
    const auto index = static_cast<size_t>(unit);
    return index < kTimeTypes.size() ? kTimeTypes[index] : "None";
}

}  // namespace gb
