// The purchase road of the hub: the request, the success and the failure.

#include "daily/daily_challenge_main.h"
#include "data/variable_system.h"
#include "island/your_island_manager.h"
#include "level/game_play.h"
#include "map/map_controller.h"
#include "platform/base/log.h"
#include "shop/form_shop.h"
#include "shop/hx_ads.h"
#include "shop/hx_iap.h"
#include "shop/hx_interface.h"
#include "shop/purchase_items.h"
#include "shop/ui_subcription.h"

namespace gb {

namespace {
constexpr int kClickEventStep = 10;
}

// Keeps a single hub. A second one destroys its own object and returns before it touches Current
// or the user type.
void HX_Interface::awake() {
    if (Current && Current.get() != this) {
        Object::destroy(object());
        return;
    }
    Current = Ref<HX_Interface>(*this);
    IsTypeUser(1);
}

void HX_Interface::on_destroy() {
    // A duplicate destroyed by awake also ends up here; without this test it would clear the
    // reference to the hub that stays.
    if (Current.get() == this) Current.reset();
}

void HX_Interface::update() {
    // A held purchase may find no receiver when it arrives, so it is tried again on each update
    // until a screen can take it.
    if (!heldPurchases.empty()) GrantHeldOnMap();
}

void HX_Interface::PurchaseItem(int itemId) {
    // The success and failure callbacks take no argument and read ItemId, so it must be set before
    // either can run.
    ItemId = itemId;
    // While this is set, ShowAppOpenAd shows nothing, so coming back from the store's dialog does
    // not bring up an advert.
    isOnPurchase = true;
    log::info("=============> IAP Purchase ID:{}", itemId);
    // Nothing grants these: asking the store would take the money for nothing.
    if (purchase_items::HasNoGrant(itemId)) {
        PurchaseErrorCallBack();
        return;
    }
    if (VariableSystem::devMode) {
        PurchaseSuccessCallback();
        SetNumberClickPackShop();
        return;
    }
    const auto product = purchase_items::ProductOf(itemId);
    if (!product) return;
    // A payment already made for this product, held for its offer, is granted now instead of asking again.
    for (size_t i = 0; i < heldPurchases.size(); ++i) {
        // The match is by product, while the grant below uses the item just pressed, which may
        // differ from the held one. Entries not marked for the next press are left to
        // GrantHeldOnMap.
        if (heldPurchases[i].productId != *product || !purchase_items::GrantedAtNextPress(heldPurchases[i].item))
            continue;
        // Success has erased entry i, so the loop must end here rather than step on.
        if (GrantHeld(i, itemId)) {
            SetNumberClickPackShop();
            return;
        }
    }
    if (HX_IAP::current) HX_IAP::current->Purchase(*product);
    SetNumberClickPackShop();
}

// Grants ItemId and tells whether it was granted. CanGrant comes before any change, so a refusal
// leaves the advert flag and the screens as they were, and PurchaseReported can hold the payment.
bool HX_Interface::PurchaseSuccessCallback() {
    log::info("Purchase successful! ID={}", ItemId);
    if (!CanGrant(ItemId)) {
        // Held for later; the purchase dialog is over all the same.
        after(kPurchaseFlagSeconds, &HX_Interface::ClearOnPurchase);
        return false;
    }
    // Every granted item except 2 also turns adverts off; the banner already on screen has to be
    // hidden separately.
    if (ItemId != 2) {
        VariableSystem::isRemoveAd(true);
        if (HX_Ads::Current) HX_Ads::Current->HideBanner();
    }
    DispatchSuccess(ItemId);
    after(kPurchaseFlagSeconds, &HX_Interface::ClearOnPurchase);
    return true;
}

void HX_Interface::PurchaseErrorCallBack() {
    log::info("Purchase Failed!");
    MapController* map = MapController::instance.get();
    GamePlay* level = GamePlay::Instance.get();
    // This block does not return: on the map, item 31 first drops the loading cover and then still
    // reaches the shop's PurchaseFailed below.
    if (ItemId >= 31 && ItemId <= 33) {
        if (map)
            map->SetIAPLoadingActive(false);
        else if (DailyChallengeMain::Instance)
            DailyChallengeMain::Instance->PurchaseFailed();
    }
    if (map) {
        log::info("==================> IAP Failed MAP");
        if (ItemId == purchase_items::kVip)
            map->SubPurchaseFailed();
        else if (map->formShop)
            map->formShop->PurchaseFailed();
    } else if (level) {
        log::info("==================> IAP Failed In ZW");
        if (level->formShop) level->formShop->PurchaseFailed();
    } else if (!YourIslandManager::Instance()) {
        log::info("=============> IAP failed in Home Menu");
    } else if (ItemId == purchase_items::kVip) {
        log::info("============> Your island purchase failed");
        YourIslandManager::Instance()->SubPurchaseFailed();
    }
    // VIP offer: its own waiting cover ends with the purchase too, so that the offer stays usable.
    if (ItemId == purchase_items::kVip) {
        // Both places are checked independently of the branches above, and either may be missing.
        if (map && map->uiSubcription) map->uiSubcription->HideLoading();
        if (YourIslandManager::Instance() && YourIslandManager::Instance()->uiSubcription)
            YourIslandManager::Instance()->uiSubcription->HideLoading();
    }
    after(kPurchaseFlagSeconds, &HX_Interface::ClearOnPurchase);
}

void HX_Interface::RestorePurchase() {
    if (HX_IAP::current) HX_IAP::current->RestorePurchases();
}

void HX_Interface::LogIapSuccess(const std::string& productID, const std::string& currency, const std::string& price) {
    Services::attribution().log_event(
        "af_purchase",
        {{"af_currency", currency}, {"af_revenue", price}, {"af_quantity", "1"}, {"af_content_id", productID}});
}

void HX_Interface::SetNumberClickPackShop() {
    // Counts presses, not payments: PurchaseItem also calls this after a grant in dev mode or from
    // a held purchase.
    const int count = VariableSystem::NumberClickPackShop() + 1;
    VariableSystem::NumberClickPackShop(count);
    log::info("==================> Number Click Pack Shop: {}", count);
    // Every tenth press is logged with its ten as the suffix: press 20 ends in 2, and press 25
    // logs nothing.
    if (count % kClickEventStep == 0) LogEvtString("Ad_ClickShopCoin_10_" + std::to_string(count / kClickEventStep));
}

}  // namespace gb
