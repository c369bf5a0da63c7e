#pragma once
// The coin shop's designer numbers, read from content/Design/coin_shop.json and checked as they are read: the coins
// of each pack by purchase item 0 to 9 (entry 7 is never read: item 7 pays entry 3), the sale, the price of a full
// set of lives, the coin subscription, the free-user pack and the four spend-pack rows.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace gb {

struct CoinShopTable {
    static constexpr int kPacks = 10;
    static constexpr int kSpendPacks = 4;
    struct Gift {
        int coins = 0;
        int boosters = 0;
    };

    std::array<int, kPacks> lstCoins{};
    bool isSale = false;
    int prosale = 0;  // percent added to every pack while isSale
    int refillCost = 0;
    int subscriptionCoins = 0, subscriptionMinutes = 0, subscriptionDays = 0, subscriptionDailyCoins = 0;
    int freeUserCoins = 0, freeUserMinutes = 0, freeUserBoosters = 0;
    std::array<Gift, kSpendPacks> spendPacks{};

    // The coins of a pack while the sale runs: a + prosale percent of a, truncated.
    int WithSale(int coins) const;
};

// The table, or nothing with `error` naming the field at fault.
std::optional<CoinShopTable> ParseCoinShopTable(std::string_view text, std::string& error);
// The shipped table, read once; on a fault one log line names the file and field, and every number is 0, so that
// nothing is sold for nothing: the shop then grants no coins.
const CoinShopTable& CoinShop();

}  // namespace gb
