/*
 * Turns the packs' JSON into a PackTable and refuses it whole on the first fault. Shipped() loads
 * the product ids and the text, Parse() reads the packs and then the two price lists, and the
 * helpers report a bad field by throwing through it. Shipped() catches that TableError, so callers
 * get either a complete table or an empty one.
 */
#include "shop/packs/gift_pack.h"

#include <algorithm>
#include <array>

#include "data/design/design_readers.h"
#include "platform/base/log.h"
#include "platform/content/json_load.h"
#include "platform/content/resources.h"
#include "shop/id_product.h"

namespace gb {

namespace {
constexpr std::string_view kFile = "Design/packs";
// The kinds a table entry may name: the map offers only these three.
const std::vector<std::string_view> kPackNames = {"Island", "Sea", "Ocean"};

GiftPack read_pack(const TableField& row) {
    GiftPack pack;
    // The choice is the name's place in kPackNames, from 0; adding 1 steps over PACK::None, so
    // "Sea" at place 1 becomes PACK value 2. The names must therefore stay in the order of the
    // enum.
    pack.Type = static_cast<PACK>(row.at("Type").choice(kPackNames) + 1);
    pack.Coin = row.at("Coin").integer(0);
    pack.HeartTime = row.at("HeartTime").number();
    if (pack.HeartTime < 0) row.at("HeartTime").fail("must be 0 or more");
    for (const TableField& item : row.list("Gifts")) {
        GiftBooster gift;
        ReadTypeAndNumber(item, gift.Type, gift.NumberBooster);
        // Searches only the gifts already added, so the new one cannot match itself.
        const bool twice = std::any_of(pack.Gifts.begin(), pack.Gifts.end(),
                                       [&](const GiftBooster& other) { return other.Type == gift.Type; });
        if (twice) item.at("Type").fail("appears twice in one pack");
        pack.Gifts.push_back(gift);
    }
    return pack;
}

std::vector<std::string> read_keys(const TableField& root, std::string_view key,
                                   const std::vector<std::string>& products) {
    std::vector<std::string> keys;
    for (const TableField& entry : root.list(key)) {
        std::string id = entry.text();
        // A price label can only look up a product the table holds, so an unknown id fails at its
        // own entry.
        if (std::find(products.begin(), products.end(), id) == products.end())
            entry.fail("is not in the product table");
        keys.push_back(std::move(id));
    }
    // The lists are indexed by pack type - 1, so a shorter one would be read past its end for the
    // last kinds. All eight kinds need an id here, although only three can have contents.
    if (keys.size() != PackTable::kPackKinds) root.at(key).fail("must hold 8 product ids");
    return keys;
}
}  // namespace

PackTable PackTable::Parse(std::string_view json, const std::vector<std::string>& products) {
    const auto parsed = parse_json(json, kFile);
    if (!parsed) throw TableError("is not JSON");
    const TableField root(*parsed, "");
    PackTable table;
    for (const TableField& row : root.list("GiftPacks")) {
        GiftPack pack = read_pack(row);
        const bool twice = std::any_of(table.GiftPacks.begin(), table.GiftPacks.end(),
                                       [&](const GiftPack& other) { return other.Type == pack.Type; });
        if (twice) row.at("Type").fail("appears twice");
        table.GiftPacks.push_back(std::move(pack));
    }
    table.keyPackPrices = read_keys(root, "keyPackPrices", products);
    table.keyPackOldPrices = read_keys(root, "keyPackOldPrices", products);
    return table;
}

const PackTable& PackTable::Shipped() {
    // The lambda runs on the first call only, and its result is kept for the run, including the
    // empty table after a fault.
    static const PackTable table = [] {
        std::vector<std::string> products;
        for (const IdProduct& row : LoadProductTable()) products.push_back(row.idProd);
        const auto text = Resources::text(kFile);
        if (!text) {
            log::error("{}: missing", kFile);
            return PackTable{};
        }
        try {
            return Parse(*text, products);
        } catch (const TableError& error) {
            log::error("{}: {}", kFile, error.what());
            return PackTable{};
        }
    }();
    return table;
}

}  // namespace gb
