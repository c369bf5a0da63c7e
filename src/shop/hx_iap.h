#pragma once
// The store purchasing adapter: the game's one contact with the store. It declares the product table, buys what the
// hub asks for, and turns the store's reports into the hub's callbacks. A reported purchase is completed with the
// store only once its grant is saved; until then the store keeps it and reports it again at the next start.
// It also keeps the store's localized price labels. One per run, on the kept object.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/store.h"
#include "shop/id_product.h"

namespace gb {

class HX_IAP : public Component {
public:
    static inline Ref<HX_IAP> current;
    // The store product id last requested for each product type; never cleared.
    static inline std::string kProductIDConsumable, kProductIDNonConsumable, kProductIDSubscription;
    // The saved list of store transactions already granted, so that a report repeated after a kill between the
    // grant's save and the completion is completed without a second grant.
    static constexpr std::string_view kGrantedKey = "iap_granted";
    static constexpr size_t kGrantedKept = 32;
    static constexpr float kPriceShare = 0.85f;  // the part of the local price reported as revenue

    std::vector<IdProduct> idProductIAP;  // empty at creation: filled from the product table
    std::string currencyCode;             // ISO code of the last purchase
    std::string price;                    // the reported price of the last purchase

    // Buys a product by the game's product id: every table entry of that id, in table order. An id the table lacks
    // does nothing.
    void Purchase(std::string_view idProductIAP);
    void BuyProductID(const std::string& productId);
    void RestorePurchases();
    bool IsInitialized() const;
    void LocalizedPrice();
    // The price label of the first entry of that id; empty for none.
    std::string Localized(std::string_view idProduct) const;
    void BuyConsumable();
    void BuyNonConsumable();
    void BuySubscription();
    void PurchaseSuccessCallback();
    void PurchaseErrorCallBack();
    // Sets the hub's pending item for the older product ids.
    void restoreIAP(std::string_view ProductIdentifier);

    // The store's notices.
    void OnInitialized();
    void OnInitializeFailed(StoreInitFailure reason);
    PurchaseProcessing ProcessPurchase(const Product& purchase);
    void OnPurchaseFailed(const Product& product, PurchaseFailure reason);
    void OnDeferred(const Product& product);

    // After the hub granted a report it held: saves that it was granted and completes it with the store.
    void CompleteHeld(const std::string& storeId, const std::string& transactionId);
    // The game's product id of a store id; empty for none.
    std::string GameProductOf(std::string_view storeId) const;
    // The reported revenue of a local price: the price read as a single-precision number, times 0.85, as text.
    static std::string ReportedPrice(double localPrice);

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    void InitializePurchasing();
    // Saves the grant with its transaction; false when the save failed, so the store keeps the purchase.
    static bool SaveGranted(const std::string& transactionId);
    static bool WasGranted(const std::string& transactionId);
};

}  // namespace gb
