// Store reports that arrive with no screen to grant them: a purchase paid in an earlier run, approved late, or for
// another product than the pending one. They are held, never failed, and granted once as their own product's item.

#include "map/map_controller.h"
#include "platform/base/log.h"
#include "shop/hx_iap.h"
#include "shop/hx_interface.h"
#include "shop/purchase_items.h"

namespace gb {

bool HX_Interface::PurchaseReported(const std::string& productId, const std::string& storeId,
                                    const std::string& transaction, bool requested) {
    const auto pending = purchase_items::ProductOf(ItemId);
    if (requested && pending && *pending == productId && PurchaseSuccessCallback()) return true;
    const auto own = purchase_items::OwnItemOf(productId);
    // A product no item sells cannot be granted; the store keeps it, so nothing is lost.
    if (!own) {
        log::warn("A purchase of {} is kept with the store: no item sells it", productId);
        return false;
    }
    for (const HeldPurchase& held : heldPurchases)
        if (held.transaction == transaction && held.storeId == storeId) return false;
    log::info("A purchase of {} is held for item {}", productId, *own);
    heldPurchases.push_back({*own, productId, storeId, transaction});
    GrantHeldOnMap();
    return false;
}

void HX_Interface::GrantHeldOnMap() {
    if (!MapController::instance) return;
    for (size_t i = 0; i < heldPurchases.size();) {
        if (!purchase_items::GrantedAtNextPress(heldPurchases[i].item) && GrantHeld(i, heldPurchases[i].item))
            continue;  // the entry is gone; the next one moved into its place
        ++i;
    }
}

bool HX_Interface::GrantHeld(size_t index, int asItem) {
    if (!CanGrant(asItem)) return false;
    const HeldPurchase held = heldPurchases[index];
    const int pending = ItemId;
    ItemId = asItem;
    const bool granted = PurchaseSuccessCallback();
    // A request under way keeps its own pending item.
    ItemId = pending;
    if (!granted) return false;
    heldPurchases.erase(heldPurchases.begin() + static_cast<std::ptrdiff_t>(index));
    if (HX_IAP::current) HX_IAP::current->CompleteHeld(held.storeId, held.transaction);
    return true;
}

}  // namespace gb
