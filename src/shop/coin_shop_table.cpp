/*
 * Turns the coin shop's JSON into a checked CoinShopTable, or into a message about the first bad
 * field. CoinShop loads the text on first use and hands it to ParseCoinShopTable, where read walks
 * the document field by field; member and number do the lookups and throw a Fault at the first
 * problem. Callers of CoinShop get either a complete table or, after a logged fault, the default
 * one of zeros, never a half-filled one.
 */
#include "shop/coin_shop_table.h"

#include <nlohmann/json.hpp>

#include "data/design/table_field.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"

namespace gb {

namespace {
using json = nlohmann::json;
constexpr std::string_view kResource = "Design/coin_shop";
constexpr int kUnreadEntry = 7;
constexpr int kMaxPercent = 500;

using Fault = TableError;  // names the field at fault

// A parent that is not a JSON object has no members to find, so it is reported as a missing field
// too. The path in at goes before the name: "spendPacks[2]." with coins gives
// "spendPacks[2].coins: missing".
const json& member(const json& parent, const char* name, const std::string& at) {
    auto it = parent.find(name);
    if (it == parent.end()) throw Fault{at + name + ": missing"};
    return *it;
}

int number(const json& parent, const char* name, const std::string& at, int least) {
    const json& value = member(parent, name, at);
    // A value written as 5.0 or as "5" in quotes fails here; only a plain 5 passes.
    if (!value.is_number_integer()) throw Fault{at + name + ": must be a whole number"};
    const int n = value.get<int>();
    if (n < least) throw Fault{at + name + ": must be " + std::to_string(least) + " or more"};
    return n;
}

CoinShopTable read(const json& doc) {
    CoinShopTable t;
    const json& coins = member(doc, "lstCoins", "");
    if (!coins.is_array() || coins.size() != CoinShopTable::kPacks) throw Fault{"lstCoins: must hold 10 numbers"};
    for (int i = 0; i < CoinShopTable::kPacks; ++i) {
        const json& c = coins[i];
        const std::string at = "lstCoins[" + std::to_string(i) + "]";
        if (!c.is_number_integer()) throw Fault{at + ": must be a whole number"};
        // Entry 7 may be 0 because no item pays it; a 0 in another entry is a fault.
        const int least = i == kUnreadEntry ? 0 : 1;
        if (c.get<int>() < least) throw Fault{at + ": must be " + std::to_string(least) + " or more"};
        t.lstCoins[i] = c.get<int>();
    }
    const json& sale = member(doc, "isSale", "");
    if (!sale.is_boolean()) throw Fault{"isSale: must be true or false"};
    t.isSale = sale.get<bool>();
    t.prosale = number(doc, "prosale", "", 0);
    if (t.prosale > kMaxPercent) throw Fault{"prosale: must be 500 or less"};
    t.refillCost = number(doc, "refillCost", "", 1);
    const json& sub = member(doc, "subscription", "");
    t.subscriptionCoins = number(sub, "coins", "subscription.", 1);
    t.subscriptionMinutes = number(sub, "minutes", "subscription.", 0);
    t.subscriptionDays = number(sub, "days", "subscription.", 1);
    t.subscriptionDailyCoins = number(sub, "dailyCoins", "subscription.", 1);
    const json& free = member(doc, "freeUserPack", "");
    t.freeUserCoins = number(free, "coins", "freeUserPack.", 1);
    t.freeUserMinutes = number(free, "minutes", "freeUserPack.", 0);
    t.freeUserBoosters = number(free, "boosters", "freeUserPack.", 1);
    const json& spend = member(doc, "spendPacks", "");
    if (!spend.is_array() || spend.size() != CoinShopTable::kSpendPacks)
        throw Fault{"spendPacks: must hold 4 rows, one for each offer"};
    for (int i = 0; i < CoinShopTable::kSpendPacks; ++i) {
        const std::string at = "spendPacks[" + std::to_string(i) + "].";
        t.spendPacks[i] = {number(spend[i], "coins", at, 1), number(spend[i], "boosters", at, 1)};
    }
    return t;
}
}  // namespace

int CoinShopTable::WithSale(int coins) const {
    if (!isSale) return coins;
    const float a = static_cast<float>(coins);
    // Computed in float and cut to a whole number: 1500 coins with prosale 50 give 1500 + 0.5 *
    // 1500 = 2250.
    return static_cast<int>(a + (static_cast<float>(prosale) / 100.0f) * a);
}

std::optional<CoinShopTable> ParseCoinShopTable(std::string_view text, std::string& error) {
    return ParseJsonTable<CoinShopTable>(text, error, [](const json& root) { return read(root); });
}

const CoinShopTable& CoinShop() {
    // Initialised once, even when several threads call at the same time. A failed read is kept as
    // well: the zeros stay until the program restarts.
    static const CoinShopTable table = [] {
        auto body = Resources::text(kResource);
        if (!body) {
            log::error("{}: missing", kResource);
            return CoinShopTable{};
        }
        std::string error;
        auto parsed = ParseCoinShopTable(*body, error);
        if (!parsed) {
            log::error("{}: {}", kResource, error);
            return CoinShopTable{};
        }
        return *parsed;
    }();
    return table;
}

}  // namespace gb
