/*
 * Loads the design tables by pairing each file with the reader that checks and fills its part.
 * LoadDesignTables fetches the texts and passes them one by one to ReadDesignTable, which parses
 * the JSON and runs the reader on a copy of the tables. Readers report faults by throwing
 * TableError, which is caught and logged here, so callers see only true or false.
 */
#include "data/design/design_tables.h"

#include <array>
#include <utility>

#include "data/design/design_names.h"
#include "data/design/design_readers.h"
#include "platform/base/log.h"
#include "platform/content/json_load.h"
#include "platform/content/resources.h"

namespace gb {

namespace {
using Reader = void (*)(const TableField&, DesignTables&);

constexpr std::array<std::pair<std::string_view, Reader>, 7> kReaders = {{
    {design_files::kBoosters, ReadBoosters},
    {design_files::kRaces, ReadRaces},
    {design_files::kDuels, ReadDuels},
    {design_files::kGifts, ReadGifts},
    {design_files::kDailyChallenges, ReadDailyChallenges},
    {design_files::kRecruitGifts, ReadRecruitGifts},
    {design_files::kIsland, ReadIsland},
}};
}  // namespace

bool LoadDesignTables(DesignTables& tables) {
    bool all = true;
    for (const auto& [file, reader] : kReaders) {
        const auto text = Resources::text(file);
        // The read stands left of "&& all" on purpose: with all first, one failed file would keep
        // the later ones from being read.
        all = (text && ReadDesignTable(file, *text, tables)) && all;
    }
    return all;
}

bool ReadDesignTable(std::string_view file, std::string_view json, DesignTables& tables) {
    for (const auto& [name, reader] : kReaders) {
        if (name != file) continue;
        const auto parsed = parse_json(json, file);
        if (!parsed) return false;
        // Read into a copy, so that a fault half-way leaves the tables as they were before.
        DesignTables read = tables;
        try {
            reader(TableField(*parsed, ""), read);
        } catch (const TableError& error) {
            log::error("{}: {}", file, error.what());
            return false;
        }
        // Reached only when the reader ran to its end, so the new rows replace the old ones all at
        // once.
        tables = std::move(read);
        return true;
    }
    log::error("{}: no such design table", file);
    return false;
}

// Relies on BoostTypeNames listing the names by value, so the position found is the BoostType.
BoostType ReadBoostType(const TableField& field) {
    return static_cast<BoostType>(field.choice(BoostTypeNames()));
}

void ReadTypeAndNumber(const TableField& field, BoostType& type, int& number) {
    type = ReadBoostType(field.at("Type"));
    number = field.at("Number").integer(1);
}

}  // namespace gb
