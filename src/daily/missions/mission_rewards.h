#pragma once
// What a claim on the mission screen does with its coins: adds them, logs them and shows them in the map's reward
// popup when there is a map.

#include <string_view>

#include "ui/rewards/item_reward_result.h"

namespace gb {

class Object;

void pay_mission_coins(const Object& owner, std::string_view itemType, int coins, const RewardLines& lines);
// The click sound of the sound hub, while sound is on.
void play_click();

}  // namespace gb
