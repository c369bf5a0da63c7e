/*
 * Maps between item ids and store products through one table, searched from the top. Several items
 * may share a product, so going from item to product is direct, while the way back depends on the
 * order of the rows and on which items are left out.
 */
#include "shop/purchase_items.h"

#include <array>
#include <utility>

namespace gb::purchase_items {

namespace {
// Items 27 to 30 are the seasonal packs: no scene sells them, so no product of theirs is declared to the store.
constexpr std::array<std::pair<int, std::string_view>, 28> kItems = {{
    {0, "vq.pack1"},
    {1, "vq.pack2"},
    {2, "vq.pack3"},
    {3, "vq.pack4"},
    {4, "vq.pack5"},
    {5, "vq.pack6"},
    {6, "vq.pack7"},
    {7, "vq.pack4"},
    {8, "vq.bestdeal"},
    {9, "vq.combo"},
    {10, "vq.starterpack"},
    {11, "vq.greatpack"},
    {12, "vq.superpack"},
    {13, "freeuser_giftpack"},
    {14, "special_giftpack"},
    {18, "unlimit_lifes"},
    {26, "vq.sub_coins"},
    {-26, "vq.sub_coins"},
    {27, "vq_happychrismast_pack1"},
    {28, "vq_happychrismast_pack2"},
    {29, "vq_eastereggs_pack"},
    {30, "vq_noelgift_pack"},
    {31, "vq.dailychallenge"},
    {32, "vq_5bubbles"},
    {33, "vq_12bubbles"},
    {kVip, "vq.vipweekly"},
    {-1, "vq.removeadsf"},
    {-2, "vq.ultrapack"},
}};

// Item -26 shares its product with 26; being listed here keeps OwnItemOf() from ever answering
// -26.
constexpr std::array<int, 4> kNoGrant = {18, -26, -1, -2};
}  // namespace

std::optional<std::string_view> ProductOf(int itemId) {
    for (const auto& [item, product] : kItems)
        if (item == itemId && !product.empty()) return product;
    return std::nullopt;
}

std::optional<int> OwnItemOf(std::string_view productId) {
    // The first fitting row wins, so item 3 must stay above item 7. "vq.removeadsf" has only item
    // -1, which has no grant, so it gives none, as do the seasonal items 27 to 30.
    for (const auto& [item, product] : kItems)
        if (product == productId && !HasNoGrant(item) && (item < 27 || item > 30)) return item;
    return std::nullopt;
}

bool HasNoGrant(int itemId) {
    for (int item : kNoGrant)
        if (item == itemId) return true;
    return false;
}

bool GrantedAtNextPress(int itemId) {
    return itemId >= 31 && itemId <= 33;
}

}  // namespace gb::purchase_items
