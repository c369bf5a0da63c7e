/*
 * Looks the id up in a fixed list of names first, then tries it as a coin pack, whose name is
 * built from the amount in the coin shop's table. An id that fits neither comes back unchanged.
 */
#include "shop/product_names.h"

#include <array>
#include <utility>

#include "shop/coin_shop_table.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
// Ids are compared whole, and two may share a name, as both bubble offers do.
constexpr std::array<std::pair<std::string_view, Key>, 13> kNames = {{
    {"vq.bestdeal", Key::BestDeal},
    {"vq.combo", Key::SpecialDeal},
    {"vq.starterpack", Key::GiftFromTheIsland},
    {"vq.greatpack", Key::GiftFromTheSea},
    {"vq.superpack", Key::GiftFromTheOcean},
    {"freeuser_giftpack", Key::SuperGift},
    {"special_giftpack", Key::SpecialItem},
    {"vq.sub_coins", Key::RewardPack},
    {"vq.dailychallenge", Key::DailyChallenge},
    {"vq_5bubbles", Key::ExtraBubbles},
    {"vq_12bubbles", Key::ExtraBubbles},
    {"vq.vipweekly", Key::VIPMember},
    {"vq.removeadsf", Key::RemoveAds},
}};
constexpr std::string_view kCoinPack = "vq.pack";  // "vq.pack1" to "vq.pack7": the coin shop's first seven rows

std::string text(Key key) {
    return LocalizationManager::GetOrCreate().GetLocalizedValue(key);
}
}  // namespace

std::string ProductName(std::string_view storeId) {
    for (const auto& [id, key] : kNames)
        if (id == storeId) return text(key);
    // Exactly one character may follow the prefix, so "vq.pack12" is returned as it is.
    if (storeId.starts_with(kCoinPack) && storeId.size() == kCoinPack.size() + 1) {
        // "vq.pack3" gives '3' - '1' = 2, the third row. '0' gives -1 and '8' gives 7, and the
        // range test rejects both before the row is read.
        const int pack = storeId.back() - '1';
        const auto& coins = CoinShop().lstCoins;
        if (pack >= 0 && pack < 7 && coins[static_cast<size_t>(pack)] > 0)
            return std::to_string(coins[static_cast<size_t>(pack)]) + " " + text(Key::Coins);
    }
    return std::string(storeId);
}

}  // namespace gb
