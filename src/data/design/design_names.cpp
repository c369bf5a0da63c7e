/*
 * Builds the name lists that turn a kind's written name into its enum value. A name's position is
 * the value, so a list must follow its enum without gaps. Each list is made on the first call and
 * then shared by reference.
 */
#include "data/design/design_names.h"

#include <string>

#include "data/boost_type.h"
#include "data/design/race_tournament.h"

namespace gb {

// Asks for the names of 0, 1, 2 and so on until one comes back empty, so a kind without a name
// would cut off those after it.
const std::vector<std::string_view>& BoostTypeNames() {
    static const auto names = [] {
        std::vector<std::string_view> all;
        for (int i = 0; !BoostTypeName(static_cast<BoostType>(i)).empty(); ++i)
            all.push_back(BoostTypeName(static_cast<BoostType>(i)));
        return all;
    }();
    return names;
}

const std::vector<std::string_view>& RewardTypeNames() {
    static const std::vector<std::string_view> names = {
        "Gold",
        "BlueBallBoost",
        "GreenBallBoost",
        "RedBallBoost",
        "YellowBallBoost",
        "TenBallsBoost",
        "ThreeBallShow",
        "ShowMoreWay",
        "LockDevil",
        "LockDead",
        "RainBow",
        "Dragon",
        "LocksubHolo",
        "ThreeBallsBoost",
        "FiveBallsBoost",
        "UnLimitTimePlay",
        "None",
    };
    return names;
}

const std::vector<std::string_view>& DailyChallengeRewardTypeNames() {
    static const std::vector<std::string_view> names = {
        "Gold",           "Telescope", "Rainbow",  "Godsea",      "SuperSwap",
        "UnlimitedLives", "LockDevil", "LockDead", "LocksubHolo", "None",
    };
    return names;
}

const std::vector<std::string_view>& RaceTournamentTypeNames() {
    // The views in names point into these strings, so texts must be static too and stay unchanged.
    // "None" at 0 puts "RaceTournament7" at 7.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all{"None"};
        for (int i = 1; i <= kRaceTournamentTypes; ++i) all.push_back("RaceTournament" + std::to_string(i));
        return all;
    }();
    static const std::vector<std::string_view> names(texts.begin(), texts.end());
    return names;
}

}  // namespace gb
