#pragma once
// The monetization hub, kept for the whole run and reached through Current. Its purchase side sells by purchase
// item id (purchase_items.h): it remembers the pending item, hands the product to the store adapter, and grants a
// result through the screen of the loaded scene that owns the item. A report it cannot grant at once is held, not
// failed, and granted once as the item of its own product: shop items and VIP as soon as the map is loaded, offer
// items at the next press of their buy button. The store keeps a held purchase until its grant is saved.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"

namespace gb {

class Image;

class HX_Interface : public Component {
public:
    static inline Ref<HX_Interface> Current;
    static constexpr float kPurchaseFlagSeconds = 10;  // a result clears the in-progress flag this much later

    // ---- Purchases (hx_interface/purchase.cpp, grants.cpp, held.cpp) ----
    int ItemId = 0;             // the pending purchase item
    bool isOnPurchase = false;  // no app-open advert while set
    // True from creation until the first app-open request of the run.
    bool isJustLaunch = true;

    // A store report that could not be granted when it arrived, kept until its grant.
    struct HeldPurchase {
        int item = 0;             // the item of its own product
        std::string productId;    // the game's product id
        std::string storeId;      // the store's id, for completing it
        std::string transaction;  // the store's transaction id
    };
    std::vector<HeldPurchase> heldPurchases;

    void PurchaseItem(int itemId);
    // Grants the pending item through its owning screen; false when that screen is not loaded, so nothing was granted.
    bool PurchaseSuccessCallback();
    void PurchaseErrorCallBack();
    void RestorePurchase();
    void LogIapSuccess(const std::string& productID, const std::string& currency, const std::string& price);
    void SetNumberClickPackShop();
    // Reporting hooks of the shops; they do nothing.
    void LogPurchase(float price, std::string_view productId) { (void)price, (void)productId; }
    void LogIAP(std::string_view where, int level) { (void)where, (void)level; }
    void LogEvent(std::string_view eventName) { (void)eventName; }

    // The store adapter's report of a bought product. requested tells that it is the last requested product of
    // its type. True when granted now; otherwise the report is held.
    bool PurchaseReported(const std::string& productId, const std::string& storeId, const std::string& transaction,
                          bool requested);
    // Whether the screen that grants this item is loaded now.
    static bool CanGrant(int itemId);
    // Grants the held reports that may be granted now without a press; the hub tries every frame.
    void GrantHeldOnMap();

    // An event without parameters for the analytics service.
    // TODO: the advert and logging side of the hub fills this in (the social network's app-event log too).
    void LogEvtString(std::string_view str) { Services::analytics().log_event(std::string(str)); }

    // The analytics service's level-up event.
    // TODO: the advert and logging side of the hub fills this in.
    void LogEvtLevel(int level) { Services::analytics().log_event("level_up_" + std::to_string(level)); }

    // The player type saved under "IsTypeUser" (1 when missing); a write stores 1 whatever it is given.
    static int IsTypeUser() { return Prefs::get_int("IsTypeUser", 1); }
    static void IsTypeUser(int) { Prefs::set_int("IsTypeUser", 1); }

    // Asks for a rewarded video; when it pays out, the screen that owns reward `id` grants it. An advert that is
    // not ready or not watched to the end calls nobody back.
    // TODO: the advert side of the hub fills this in.
    void ShowVideoAd(int id) { (void)id; }
    // An interstitial advert under the pacing rule; only the end-of-level screens ask.
    // TODO: the advert side of the hub fills this in.
    void ShowInterstitialAd() {}
    // An app-open advert, refused for a player without adverts, on a weak device and while a purchase runs.
    // TODO: the advert side of the hub fills this in.
    void ShowAppOpenAd() {}
    // Opens the maker's other games.
    // TODO: the advert side of the hub fills this in.
    void clickMoreGame() {}
    // Counts the session, once an app run.
    // TODO: the advert side of the hub fills this in.
    static void LogSessionStart() {}
    // The promoted game of the remote configuration: its name and its icon's address.
    // TODO: filled in by its owner.
    std::string nameGame, linkIconPush;
    // The store's in-app review, or its product page without one.
    // TODO: filled in by its owner.
    void RateInApp() {}
    // Fetches the promoted game's icon onto the image.
    // TODO: filled in by its owner.
    void CreateIconPush(Ref<Image> image) { (void)image; }
    // Marks the promoted game as opened from here and opens its store page.
    // TODO: filled in by its owner.
    void OnDownloadedGame() {}
    // The update prompt's lines, from the remote texts.
    // TODO: the advert and logging side of the hub fills this in.
    static inline std::string arrtxtUpdate[3] = {"Improve performance", "Improve graphics", "Fix bugs"};
    // True when the promoted game was opened from this game already, or none is configured.
    // TODO: the advert and logging side of the hub fills this in.
    static bool CheckDownloadedGame() { return true; }

protected:
    void awake() override;
    void update() override;
    void on_destroy() override;

private:
    void ClearOnPurchase() { isOnPurchase = false; }
    void DispatchSuccess(int itemId);
    // Grants a held report as the item given and completes it; false when its screen is not loaded.
    bool GrantHeld(size_t index, int asItem);
};

}  // namespace gb
