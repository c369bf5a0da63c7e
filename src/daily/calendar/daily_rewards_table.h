#pragma once
// The designer's numbers of the login calendar and the all-missions chests, from "Design/daily_rewards", read once
// and checked: a fault gives one log line naming the file and the field, and the built-in numbers stay.

#include <array>
#include <string_view>
#include <vector>

#include "data/boost_type.h"

namespace gb {

struct DailyRewardsTable {
    int coinsPerDay = 10;                                     // a calendar day d pays d times this
    std::array<std::vector<BoostType>, 30> calendarBoosters;  // by day - 1, one of each a claim
    std::array<int, 3> chestCoins = {40, 70, 150};            // the chests of 2, 5 and 7 missions
};

inline constexpr std::string_view kDailyRewardsFile = "Design/daily_rewards";

const DailyRewardsTable& daily_rewards();
// Reads a file's text into a table; false, after its log line, on a fault.
bool read_daily_rewards(std::string_view json, DailyRewardsTable& table);

}  // namespace gb
