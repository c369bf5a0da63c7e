#pragma once
// How the gift boxes show a reward: its icon by reward kind and its amount.

#include <string>
#include <vector>

#include "data/design/gift_box.h"
#include "platform/render/sprite.h"

namespace gb {

// The entry of a list of icons indexed by reward kind: the kind's value for 1 to 15, else 0 (which also serves
// Gold). Null when the list lacks it.
SpriteRef reward_icon(const std::vector<SpriteRef>& icons, RewardType type);
// "+30", and "+30 \"" for minutes of unlimited lives.
std::string reward_amount_text(RewardType type, int amount);

}  // namespace gb
