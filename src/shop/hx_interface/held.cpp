// Store reports that arrive with no screen to grant them: a purchase paid in an earlier run, approved late, or for
// another product than the pending one. They are held, never failed, and granted once as their own product's item.

#include <utility>

#include "map/map_controller.h"
#include "platform/base/log.h"
#include "shop/hx_iap.h"
#include "shop/hx_interface.h"
#include "shop/purchase_items.h"

namespace gb {

bool HX_Interface::PurchaseReported(const HeldPurchase& report, bool requested) {
    const auto pending = purchase_items::ProductOf(ItemId);
    if (requested && pending && *pending == report.productId && PurchaseSuccessCallback()) return true;
    const auto own = purchase_items::OwnItemOf(report.productId);
    // A product no item sells cannot be granted; the store keeps it, so nothing is lost.
    if (!own) {
        log::warn("A purchase of {} is kept with the store: no item sells it", report.productId);
        return false;
    }
    for (const HeldPurchase& held : heldPurchases)
        if (held.transaction == report.transaction && held.storeId == report.storeId) return false;
    log::info("A purchase of {} is held for item {}", report.productId, *own);
    HeldPurchase held = report;
    held.item = *own;
    heldPurchases.push_back(std::move(held));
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
    LogIapSuccess(held.storeId, held.currency, held.price);
    if (HX_IAP::current) HX_IAP::current->CompleteHeld(held.storeId, held.transaction);
    return true;
}

}  // namespace gb
