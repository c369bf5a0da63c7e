/*
 * Turns a BoostType into its name by using the value as an index, so the table must keep the
 * enumeration's order without gaps: Dragon is 10 and stands at index 10.
 */
#include "data/boost_type.h"

#include <array>

namespace gb {

namespace {
constexpr std::array<std::string_view, 19> kNames = {
    "BlueBallBoost",   "GreenBallBoost", "RedBallBoost", "YellowBallBoost", "TenBallsBoost",
    "ThreeBallShow",   "ShowMoreWay",    "LockDevil",    "LockDead",        "RainBow",
    "Dragon",          "LocksubHolo",    "None",         "ThreeBallsBoost", "FiveBallsBoost",
    "UnLimitTimePlay", "Gold",           "RemoveAds",    "Random",
};
}  // namespace

std::string_view BoostTypeName(BoostType type) {
    // A negative value becomes a huge size_t, so the single upper bound rejects it too.
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace gb
