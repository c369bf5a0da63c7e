#pragma once
// The store product table: each product of the game by its own id, the store's id, its type and its price label.
// Read from content/Tables/Products.json, where every id appears once and every type is 0, 1 or 2.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

struct IdProduct {
    std::string idProd;     // the game's product id, as the hub names it
    std::string idAndroid;  // the store's id, used for every store call
    std::string idIOS;      // a second store id that nothing reads
    int type = 0;           // consumable 0, non-consumable 1, subscription 2
    std::string price;      // the default label until the store has given its own
};

// The table, or nothing after one log line naming the file and the field at fault.
std::optional<std::vector<IdProduct>> ParseProductTable(std::string_view text, std::string& error);
std::vector<IdProduct> LoadProductTable(std::string_view resource = "Tables/Products.json");

}  // namespace gb
