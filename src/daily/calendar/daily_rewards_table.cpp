/*
 * Loads the daily reward numbers and validates them before use. The text is parsed into a copy of
 * the table, and only a copy read without a fault replaces the original. daily_rewards keeps the
 * result for the whole run.
 */
#include "daily/calendar/daily_rewards_table.h"

#include "data/design/design_readers.h"
#include "platform/base/log.h"
#include "platform/content/json_load.h"
#include "platform/content/resources.h"
#include "platform/core/object.h"

namespace gb {

namespace {
void read(const TableField& root, DailyRewardsTable& table) {
    table.coinsPerDay = root.at("coinsPerDay").integer(1);
    // The built-in lists are dropped first, so the duplicate test below sees only days given by
    // the file.
    table.calendarBoosters = {};
    for (const TableField& row : root.list("calendar")) {
        const int day = row.at("day").integer(1);
        if (day > static_cast<int>(table.calendarBoosters.size())) row.at("day").fail("must be 1 to 30");
        auto& boosters = table.calendarBoosters[static_cast<size_t>(day - 1)];
        // A filled list marks a day as already given; this works because an empty boosters list is
        // refused below.
        if (!boosters.empty()) row.at("day").fail("is given twice");
        for (const TableField& booster : row.list("boosters")) boosters.push_back(ReadBoostType(booster));
        if (boosters.empty()) row.at("boosters").fail("is empty");
    }
    const auto chests = root.list("chestCoins");
    if (chests.size() != table.chestCoins.size()) root.at("chestCoins").fail("must hold 3 amounts");
    for (size_t i = 0; i < chests.size(); ++i) table.chestCoins[i] = chests[i].integer(1);
}
}  // namespace

bool read_daily_rewards(std::string_view json, DailyRewardsTable& table) {
    const auto parsed = parse_json(json, kDailyRewardsFile);
    if (!parsed) return false;
    // A fault halfway through leaves the caller's table as it was.
    DailyRewardsTable read_into = table;
    try {
        read(TableField(*parsed, ""), read_into);
    } catch (const TableError& error) {
        log::error("{}: {}", kDailyRewardsFile, error.what());
        return false;
    }
    table = std::move(read_into);
    return true;
}

const DailyRewardsTable& daily_rewards() {
    // Built on the first call; a missing or faulty file leaves the defaults in place until the
    // program ends.
    static const DailyRewardsTable table = [] {
        DailyRewardsTable loaded;
        if (const auto text = Resources::text(kDailyRewardsFile)) read_daily_rewards(*text, loaded);
        return loaded;
    }();
    return table;
}

}  // namespace gb
