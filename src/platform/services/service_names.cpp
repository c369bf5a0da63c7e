/*
 * Turns enum values into fixed texts by using the value as a table index, and gives Store its
 * lookup of a product by id.
 */
#include <array>

#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/store.h"

namespace gb {

namespace {
template <size_t N, class E>
std::string_view lookup(const std::array<std::string_view, N>& names, E value) {
    // A negative value turns into a huge size_t, so the one comparison catches both ends.
    const auto index = static_cast<size_t>(value);
    return index < N ? names[index] : "Unknown";
}
}  // namespace

std::string_view name(StoreInitFailure failure) {
    static constexpr std::array<std::string_view, 3> kNames = {"PurchasingUnavailable", "NoProductsAvailable",
                                                               "AppNotKnown"};
    return lookup(kNames, failure);
}

std::string_view name(PurchaseFailure failure) {
    static constexpr std::array<std::string_view, 8> kNames = {
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return lookup(kNames, failure);
}

std::string_view name(AdFormat format) {
    // The order must follow the enum: MediumRectangle has the value 3 and so gives "MREC".
    static constexpr std::array<std::string_view, 5> kNames = {"INTER", "REWARDED", "BANNER", "MREC", "APPOPEN"};
    return lookup(kNames, format);
}

std::string_view name(DependencyStatus status) {
    static constexpr std::array<std::string_view, 5> kNames = {"Available", "Missing", "UpdateRequired", "Disabled",
                                                               "Other"};
    return lookup(kNames, status);
}

std::optional<Product> Store::product(std::string_view id) const {
    // products() returns its vector by value, so the match can be moved out without touching the
    // store's own data. With duplicate ids the first wins; an empty list gives nullopt.
    for (Product& p : products())
        if (p.id == id) return std::move(p);
    return std::nullopt;
}

}  // namespace gb
