#pragma once
// One line of the reward popup: a kind of reward and the text that shows how much ("400", "1 Hr", "Remove Ads").
// The granting screen has already added the goods; the line only describes them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/boost_type.h"

namespace gb {

struct ItemRewardResult {
    BoostType Type = BoostType::None;
    std::string Value;  // shown as it stands

    ItemRewardResult(BoostType type, std::string value) : Type(type), Value(std::move(value)) {}
};

// The lines of one showing. The popup shares the caller's list rather than copying it.
using RewardLines = std::shared_ptr<std::vector<ItemRewardResult>>;

}  // namespace gb
