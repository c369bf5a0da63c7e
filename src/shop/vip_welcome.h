#pragma once
// The VIP tier's welcome grant, on the map and on the island alike: coins, a Dragon, an hour of unlimited lives and
// no adverts from then on, with the run's doubled daily tasks and free race entry.

#include <vector>

#include "ui/rewards/item_reward_result.h"

namespace gb {

inline constexpr int kVipCoins = 300, kVipDragons = 1, kVipMinutes = 60;

// Grants it and adds its lines, in the order that the reward popup shows them.
void GrantVipWelcome(std::vector<ItemRewardResult>& lines);

}  // namespace gb
