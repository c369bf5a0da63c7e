#pragma once
// The timed packs' contents and the product ids of their price labels, as the designer sets them in
// content/Design/packs.json. The file is checked when read; a fault gives one log line naming the file and the
// field, and an empty table (every pack then grants nothing and shows no price).

#include <string>
#include <string_view>
#include <vector>

#include "data/boost_type.h"
#include "data/pack.h"

namespace gb {

struct GiftBooster {
    BoostType Type = BoostType::None;
    int NumberBooster = 0;
};

struct GiftPack {
    PACK Type = PACK::None;
    std::vector<GiftBooster> Gifts;
    int Coin = 0;
    float HeartTime = 0;  // hours of unlimited lives
};

struct PackTable {
    static constexpr size_t kPackKinds = 8;  // PACK::Island to PACK::ThreeBallShowSpecial

    std::vector<GiftPack> GiftPacks;
    std::vector<std::string> keyPackPrices, keyPackOldPrices;  // by pack type - 1

    // Reads the JSON; products are the known product ids. Throws TableError naming the field at fault.
    static PackTable Parse(std::string_view json, const std::vector<std::string>& products);
    // The shipped table, read once; empty after a logged fault.
    static const PackTable& Shipped();
};

}  // namespace gb
