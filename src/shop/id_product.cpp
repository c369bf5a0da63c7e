/*
 * Turns the product table's JSON text into a checked list. The helpers throw a Fault holding the
 * path of the field at fault, which ends the reading, so one wrong entry costs the whole table.
 * The loader logs that path and gives its caller an empty list.
 */
#include "shop/id_product.h"

#include <set>

#include <nlohmann/json.hpp>

#include "data/design/table_field.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"

namespace gb {

namespace {
using json = nlohmann::json;

using Fault = TableError;  // names the field at fault

// An absent field, a value that is not a string and an empty string are all the same fault, so
// each text of a product is filled.
std::string text_of(const json& entry, const char* name, const std::string& at) {
    auto it = entry.find(name);
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) throw Fault{at + "." + name};
    return it->get<std::string>();
}

IdProduct product_of(const json& entry, const std::string& at) {
    if (!entry.is_object()) throw Fault{at};
    IdProduct p{.idProd = text_of(entry, "idProd", at),
                .idAndroid = text_of(entry, "idAndroid", at),
                .idIOS = text_of(entry, "idIOS", at),
                .price = text_of(entry, "price", at)};
    auto type = entry.find("type");
    // The integer test comes before the comparisons, so "1" and 1.5 are refused instead of being
    // converted.
    if (type == entry.end() || !type->is_number_integer() || *type < 0 || *type > 2) throw Fault{at + ".type"};
    p.type = type->get<int>();
    return p;
}
}  // namespace

std::optional<std::vector<IdProduct>> ParseProductTable(std::string_view text, std::string& error) {
    return ParseJsonTable<std::vector<IdProduct>>(text, error, [](const json& doc) {
        auto list = doc.find("products");
        if (list == doc.end() || !list->is_array()) throw Fault{"products"};
        std::vector<IdProduct> out;
        std::set<std::string> seen;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = "products[" + std::to_string(i) + "]";
            out.push_back(product_of((*list)[i], at));
            // The set refuses an id it already holds. If the second entry repeats the first, the
            // fault reads "products[1].idProd (repeated)".
            if (!seen.insert(out.back().idProd).second) throw Fault{at + ".idProd (repeated)"};
        }
        return out;
    });
}

std::vector<IdProduct> LoadProductTable(std::string_view resource) {
    auto body = Resources::text(resource);
    if (!body) return {};
    std::string error;
    auto table = ParseProductTable(*body, error);
    if (!table) {
        log::error("{}: the product table is wrong at {}", resource, error);
        return {};
    }
    return *table;
}

}  // namespace gb
