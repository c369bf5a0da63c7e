/*
 * Carries a purchase from the game's product id to a saved grant. One adapter survives awake, and
 * its start initialises the store with a listener that forwards each notice to the current
 * adapter. Purchase notes the store id under its type and asks the store; the answer arrives
 * separately in ProcessPurchase, which maps the id back, lets the hub grant it and saves the
 * transaction before answering Complete. A report the hub holds is answered Pending and finished
 * later by CompleteHeld. The initialisation flags and the requested ids are static, so they do not
 * belong to one adapter instance.
 */
#include "shop/hx_iap.h"

#include <fmt/format.h>

#include "data/variable_system.h"
#include "net/log_manager.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
constexpr const char* kPlatformName = "desktop";

// The store's answers outlive any one adapter; they go to the one of the run.
bool s_asked = false;        // initialisation asked for in this run
bool s_initialized = false;  // the store said it is ready

// Every value other than 0 and 1 counts as a subscription. Purchase chooses the slot for the
// requested id by the same split, so the two must change together.
ProductType type_of(int type) {
    if (type == 0) return ProductType::Consumable;
    if (type == 1) return ProductType::NonConsumable;
    return ProductType::Subscription;
}

// The lambdas capture nothing and look up current at each call, so the store never holds a pointer
// to a destroyed adapter.
StoreListener listener() {
    return {
        .initialized =
            [] {
                if (HX_IAP::current) HX_IAP::current->OnInitialized();
            },
        .initialize_failed =
            [](StoreInitFailure reason, const std::string&) {
                if (HX_IAP::current) HX_IAP::current->OnInitializeFailed(reason);
            },
        .purchased =
            [](const Product& p) {
                // Without the adapter nobody can grant it; the store keeps it for the next start.
                return HX_IAP::current ? HX_IAP::current->ProcessPurchase(p) : PurchaseProcessing::Pending;
            },
        .purchase_failed =
            [](const Product& p, PurchaseFailure reason) {
                if (HX_IAP::current) HX_IAP::current->OnPurchaseFailed(p, reason);
            },
        .deferred =
            [](const Product& p) {
                if (HX_IAP::current) HX_IAP::current->OnDeferred(p);
            },
    };
}

// Reads the ids back oldest first, one per line. Empty pieces are skipped and a missing last
// newline is accepted: "a\n\nb" gives a and b, and an empty text gives an empty list.
std::vector<std::string> granted_list() {
    std::vector<std::string> out;
    const std::string saved = Prefs::get_text(HX_IAP::kGrantedKey);
    size_t start = 0;
    while (start < saved.size()) {
        size_t end = saved.find('\n', start);
        if (end == std::string::npos) end = saved.size();
        if (end > start) out.push_back(saved.substr(start, end - start));
        start = end + 1;
    }
    return out;
}
}  // namespace

void HX_IAP::awake() {
    // A second adapter removes its whole object and leaves the first one in charge.
    if (current && current.get() != this) {
        Object::destroy(object());
        return;
    }
    current = Ref<HX_IAP>(*this);
    // Entries already present are kept; the product table only fills an empty list.
    if (idProductIAP.empty()) idProductIAP = LoadProductTable();
}

void HX_IAP::start() {
    // An adapter turned away in awake must not initialise the store if its start still runs.
    if (current.get() == this) InitializePurchasing();
}

void HX_IAP::on_destroy() {
    // The end of a duplicate must not wipe the state of the adapter in use.
    if (current.get() != this) return;
    // The run's end: the store's state goes with it.
    current.reset();
    s_asked = s_initialized = false;
}

void HX_IAP::InitializePurchasing() {
    // s_asked covers the time between the request and its answer, when IsInitialized is still
    // false.
    if (IsInitialized() || s_asked) return;
    std::vector<ProductDefinition> products;
    for (const IdProduct& p : idProductIAP) products.push_back({.id = p.idAndroid, .type = type_of(p.type)});
    // Set before the call: a failure reported from inside initialize clears it, and setting it
    // afterwards would block any later attempt.
    s_asked = true;
    Services::store().initialize(std::move(products), listener());
}

bool HX_IAP::IsInitialized() const {
    return s_initialized && Services::store().initialized();
}

void HX_IAP::OnInitialized() {
    log::info("OnInitialized: PASS");
    s_initialized = true;
    LocalizedPrice();
}

void HX_IAP::OnInitializeFailed(StoreInitFailure reason) {
    log::info("OnInitializeFailed InitializationFailureReason:{}", name(reason));
    // A later adapter may ask again.
    s_asked = false;
}

// Copies the store's label into every table entry with that store id. An entry whose product is
// missing or has an empty label keeps the price it had.
void HX_IAP::LocalizedPrice() {
    if (!Services::store().initialized()) return;
    for (const Product& product : Services::store().products())
        for (IdProduct& entry : idProductIAP)
            if (entry.idAndroid == product.id && !product.localized_price_string.empty())
                entry.price = product.localized_price_string;
}

std::string HX_IAP::Localized(std::string_view idProduct) const {
    for (const IdProduct& entry : idProductIAP)
        if (entry.idProd == idProduct) return entry.price;
    return {};
}

// The first entry in table order wins when several share a store id. An empty result makes
// ProcessPurchase hold the purchase.
std::string HX_IAP::GameProductOf(std::string_view storeId) const {
    for (const IdProduct& entry : idProductIAP)
        if (entry.idAndroid == storeId) return entry.idProd;
    return {};
}

void HX_IAP::Purchase(std::string_view idProductIAP_) {
    // Loops over a copy, so entry stays valid whatever the hub's callbacks do to the table during
    // BuyProductID.
    for (const IdProduct& entry : std::vector<IdProduct>(idProductIAP)) {
        if (entry.idProd != idProductIAP_) continue;
        LogManager::LogInApp(entry.idProd, "", "", "", entry.price, "shop", VariableSystem::LevelMax());
        std::string& last = entry.type == 0   ? kProductIDConsumable
                            : entry.type == 1 ? kProductIDNonConsumable
                                              : kProductIDSubscription;
        // Stored before buying, because ProcessPurchase compares the reported id with these slots
        // to tell a requested purchase from one the store repeats.
        last = entry.idAndroid;
        BuyProductID(entry.idAndroid);
    }
}

// Both refusals tell the hub at once, since no store answer will follow a purchase that was never
// asked for. Otherwise the outcome comes later through ProcessPurchase or OnPurchaseFailed.
void HX_IAP::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        PurchaseErrorCallBack();
        log::info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const auto product = Services::store().product(productId);
    if (!product || !product->available) {
        PurchaseErrorCallBack();
        log::info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    log::info("Purchasing product asychronously: '{}'", productId);
    Services::store().purchase(productId);
}

std::string HX_IAP::ReportedPrice(double localPrice) {
    // Through text and back as the store's decimal would be: 0.99 gives 0.8415, not 0.84149998.
    const float read = std::stof(fmt::format("{}", localPrice));
    // Seven significant digits round off the single-precision error, and the g form drops trailing
    // zeros: 10 gives 8.5 and 100 gives 85.
    return fmt::format("{:.7g}", static_cast<double>(read * kPriceShare));
}

PurchaseProcessing HX_IAP::ProcessPurchase(const Product& purchase) {
    log::info("Purchase OK: {}", purchase.id);
    // Currency and price are set before any check, because both the report handed to the hub and
    // the success log below use them.
    currencyCode = purchase.iso_currency_code;
    price = ReportedPrice(purchase.localized_price);
    log::info("{}:{} {}", purchase.id, price, currencyCode);
    // Has to come before the hub is asked: a repeated report of a known transaction is completed
    // here without a second grant.
    if (WasGranted(purchase.transaction_id)) {
        log::info("ProcessPurchase: {} was granted already", purchase.id);
        return PurchaseProcessing::Complete;
    }
    // The slots start empty in each run, so a purchase repeated at the next start is not taken as
    // requested until its product is asked for again. The empty check keeps an empty id from
    // matching an unused slot.
    const bool requested =
        !purchase.id.empty() && (purchase.id == kProductIDConsumable || purchase.id == kProductIDNonConsumable ||
                                 purchase.id == kProductIDSubscription);
    HX_Interface* hub = HX_Interface::Current.get();
    const std::string productId = GameProductOf(purchase.id);
    // The conditions are tried in order, so the hub sees only reports with a known game product. A
    // false from PurchaseReported means the hub keeps the report itself.
    if (!hub || productId.empty() ||
        !hub->PurchaseReported({.productId = productId,
                                .storeId = purchase.id,
                                .transaction = purchase.transaction_id,
                                .currency = currencyCode,
                                .price = price},
                               requested)) {
        log::info("ProcessPurchase: HELD. Product: '{}'", purchase.id);
        return PurchaseProcessing::Pending;
    }
    log::info("ProcessPurchase: PASS. Product: '{}'", purchase.id);
    hub->LogIapSuccess(purchase.id, currencyCode, price);
    return SaveGranted(purchase.transaction_id) ? PurchaseProcessing::Complete : PurchaseProcessing::Pending;
}

void HX_IAP::CompleteHeld(const std::string& storeId, const std::string& transactionId) {
    // Saved first, confirmed second. The other way round, a kill in between would leave a purchase
    // the store considers finished and no record of its grant.
    if (SaveGranted(transactionId)) Services::store().confirm_pending(storeId);
}

bool HX_IAP::WasGranted(const std::string& transactionId) {
    // An empty transaction id identifies nothing, so it never counts as granted; otherwise one
    // purchase without an id could block another.
    if (transactionId.empty()) return false;
    for (const std::string& id : granted_list())
        if (id == transactionId) return true;
    return false;
}

bool HX_IAP::SaveGranted(const std::string& transactionId) {
    if (!transactionId.empty()) {
        std::vector<std::string> list = granted_list();
        list.push_back(transactionId);
        // Drops the oldest ids beyond 32: with 33 in the list, end - 32 is the second element and
        // only the first is erased. The size check is needed because for a shorter list that
        // position would lie before the beginning.
        if (list.size() > kGrantedKept)
            list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kGrantedKept));
        std::string joined;
        for (const std::string& id : list) joined += id + "\n";
        Prefs::set_text(kGrantedKey, joined);
    }
    // Runs for an empty transaction id too, since the grant itself still has to be written. Its
    // result decides whether the store may be told the purchase is complete.
    if (Prefs::write_now()) return true;
    log::error("ProcessPurchase: the grant could not be saved; the store keeps the purchase");
    return false;
}

void HX_IAP::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
    PurchaseErrorCallBack();
    log::info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, name(reason));
}

void HX_IAP::OnDeferred(const Product& product) {
    // The hub hears neither success nor error, because a deferred purchase is not decided yet.
    log::info("Purchase deferred: {}", product.id);
}

void HX_IAP::RestorePurchases() {
    if (!IsInitialized()) {
        log::info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (Services::store().supports_restore()) {
        log::info("RestorePurchases started ...");
        // The result is only logged and grants nothing. Restored products take the same way as
        // bought ones, through the purchased notice.
        Services::store().restore([](bool result) {
            log::info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                      result);
        });
        return;
    }
    PurchaseErrorCallBack();
    log::info("RestorePurchases FAIL. Not supported on this platform. Current = {}", kPlatformName);
}

void HX_IAP::BuyConsumable() {
    // Asks again for the store id Purchase last put in this type's slot, which is empty until the
    // first such request. The two methods below do the same for their types.
    BuyProductID(kProductIDConsumable);
}
void HX_IAP::BuyNonConsumable() {
    BuyProductID(kProductIDNonConsumable);
}
void HX_IAP::BuySubscription() {
    BuyProductID(kProductIDSubscription);
}
void HX_IAP::PurchaseSuccessCallback() {
    if (HX_Interface::Current) HX_Interface::Current->PurchaseSuccessCallback();
}
void HX_IAP::PurchaseErrorCallBack() {
    if (HX_Interface::Current) HX_Interface::Current->PurchaseErrorCallBack();
}

void HX_IAP::restoreIAP(std::string_view ProductIdentifier) {
    static constexpr std::pair<std::string_view, int> kOlder[] = {{"RemoveAdsF", -1},        {"noelfashion_pack1", 30},
                                                                  {"noelfashion_pack2", 31}, {"noelfashion_pack3", 32},
                                                                  {"noelfashion_pack4", 33}, {"noelgift_pack", 37}};
    if (!HX_Interface::Current) return;
    // Only sets the pending item and grants nothing: "noelgift_pack" makes ItemId 37, ready for
    // PurchaseSuccessCallback. An id not in the list leaves ItemId as it was.
    for (const auto& [id, item] : kOlder)
        if (id == ProductIdentifier) HX_Interface::Current->ItemId = item;
}

}  // namespace gb
