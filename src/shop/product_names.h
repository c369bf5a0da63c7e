#pragma once
// The name a player reads for a store product: the shop's own name of the pack, booster or offer, in the player's
// language.

#include <string>
#include <string_view>

namespace gb {

// "Gift from the Sea" for "vq.greatpack", "1000 Coins" for a coin pack; the id itself for a product the shop
// does not name.
std::string ProductName(std::string_view storeId);

}  // namespace gb
