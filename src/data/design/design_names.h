#pragma once
// The member names by which design tables write their kinds, in the order of the kinds' values.

#include <string_view>
#include <vector>

namespace gb {

const std::vector<std::string_view>& BoostTypeNames();
const std::vector<std::string_view>& RewardTypeNames();
const std::vector<std::string_view>& DailyChallengeRewardTypeNames();
// "None", then "RaceTournament1" to "RaceTournament40".
const std::vector<std::string_view>& RaceTournamentTypeNames();

}  // namespace gb
