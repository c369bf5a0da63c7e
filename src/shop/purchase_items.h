#pragma once
// The purchase items: the small ids that selling screens pass to the hub, the store product of each, and the item a
// store report is granted as when it arrives for no request of this run.

#include <optional>
#include <string_view>

namespace gb::purchase_items {

inline constexpr int kVip = 34;

// The product id of an item; none for an id that maps to nothing.
std::optional<std::string_view> ProductOf(int itemId);
// The item a report of this product is granted as when it stands for itself: the first item selling it ("vq.pack4"
// is item 3, "vq.sub_coins" item 26). None for a product no screen sells.
std::optional<int> OwnItemOf(std::string_view productId);
// Items whose grant is left open: they end in a failure at once, without asking the store.
bool HasNoGrant(int itemId);
// The daily challenge's offers, whose goods are a play of the challenge: a report held for one of them is granted
// at the next press of its buy button. The others are granted as soon as the map is loaded.
bool GrantedAtNextPress(int itemId);

}  // namespace gb::purchase_items
