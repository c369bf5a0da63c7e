#pragma once
// The store purchasing service. Products are declared by the store's id and type; the store answers through one
// listener, on the main thread. Every purchase started gets exactly one answer: purchased or purchase_failed.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool available = false;
    std::string localized_price_string;  // "$0.99"
    double localized_price = 0;
    std::string iso_currency_code;  // "USD"
    std::string receipt;
    std::string transaction_id;
};

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
std::string_view name(StoreInitFailure failure);
std::string_view name(PurchaseFailure failure);

// Pending keeps the purchase with the store, which reports it again at the next start until confirmed.
enum class PurchaseProcessing { Complete, Pending };

struct StoreListener {
    std::function<void()> initialized;
    std::function<void(StoreInitFailure, const std::string& message)> initialize_failed;
    // A product bought, or restored, or left unfinished by an earlier run.
    std::function<PurchaseProcessing(const Product&)> purchased;
    std::function<void(const Product&, PurchaseFailure)> purchase_failed;
    // Waiting for someone's approval; a later report follows.
    std::function<void(const Product&)> deferred;
};

class Store {
public:
    virtual ~Store() = default;

    // Answers once, with initialized or initialize_failed.
    virtual void initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
    virtual bool initialized() const = 0;
    // The declared products with the store's prices; empty before initialisation.
    virtual std::vector<Product> products() const = 0;
    virtual void purchase(const std::string& product_id) = 0;
    virtual void confirm_pending(const std::string& product_id) = 0;
    // Restoring earlier purchases exists on Apple platforms only.
    virtual bool supports_restore() const = 0;
    // Restored products arrive through purchased; done tells whether the store could look.
    virtual void restore(std::function<void(bool)> done) = 0;

    std::optional<Product> product(std::string_view id) const;
};

}  // namespace gb
