#pragma once
// Keys that the player state writes under their own texts rather than through KeyData.

#include <string_view>

namespace gb::player_keys {

constexpr std::string_view kLaunched = "Lauched";  // the first-launch marker, spelt as stored
constexpr std::string_view kHighScore = "highScoreInGame";
constexpr std::string_view kVip = "VipCurrent_";
constexpr std::string_view kCountMatchShowAds = "CountMatchShowAds";
constexpr std::string_view kDateOfExit = "DateOfExit";
constexpr std::string_view kRestLifeTimer = "RestLifeTimer";

}  // namespace gb::player_keys
