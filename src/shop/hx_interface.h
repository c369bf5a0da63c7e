#pragma once
// The monetization hub, kept for the whole run and reached through Current. Its purchase side sells by purchase
// item id (purchase_items.h): it remembers the pending item, hands the product to the store adapter, and grants a
// result through the screen of the loaded scene that owns the item. A report it cannot grant at once is held, not
// failed, and granted once as the item of its own product: shop items, packs and VIP as soon as the map is loaded,
// the daily challenge's offers at the next press of their buy button. The store keeps a held purchase until its grant
// is saved.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/prefs/prefs.h"
#include "platform/render/sprite.h"
#include "platform/services/services.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class Image;
struct DataRemote;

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
        std::string currency;     // the ISO code and reported price, for attribution once granted
        std::string price;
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
    // its type. True when granted now; otherwise the report is held, and attribution hears of it at its grant.
    bool PurchaseReported(const HeldPurchase& report, bool requested);
    // Whether the screen that grants this item is loaded now.
    static bool CanGrant(int itemId);
    // Grants the held reports that may be granted now without a press; the hub tries every frame.
    void GrantHeldOnMap();

    // The player type saved under "IsTypeUser" (1 when missing); a write stores 1 whatever it is given.
    static int IsTypeUser() { return Prefs::get_int("IsTypeUser", 1); }
    static void IsTypeUser(int) { Prefs::set_int("IsTypeUser", 1); }

protected:
    void awake() override;
    void update() override;
    void on_destroy() override;

private:
    void ClearOnPurchase() { isOnPurchase = false; }
    void DispatchSuccess(int itemId);
    // Grants a held report as the item given and completes it; false when its screen is not loaded.
    bool GrantHeld(size_t index, int asItem);

public:
    // Rewarded videos, advert pacing, review and logs (hx_interface_adverts.cpp, hx_interface_rewards.cpp,
    // hx_interface_promotion.cpp). A video pays by the reward id stored when it was asked for, through the screen
    // of the loaded scene that owns the id; a video not watched to the end pays nothing and calls nobody back.
    // Interstitials are paced by the saved "StepShowAdsFull" and the remote configuration.
    static constexpr float kAppOpenDelay = 0.1f;
    static constexpr float kRateSeconds = 5;
    static constexpr float kIconFirstDelay = 1;
    static constexpr float kIconTurnSeconds = 5;
    static constexpr int kFreeCoinReward = 10;
    static constexpr std::string_view kRewardCountKey = "total_reward";
    static constexpr std::string_view kSessionKey = "total_Session";
    static constexpr std::string_view kSessionStartKey = "session_start";
    static constexpr std::string_view kUptoCoinKey = "countShowUptoCoin";

    int RewardId = 0;
    int numbReward = 0;
    int Session = 0;
    bool isRateProcessing = false;
    int timeWatchVideoDefault = 10, timeWatchVideoFree = 5, timeWatchVideoPaid = 30;  // minutes
    std::shared_ptr<const DataRemote> dataRemote;                                     // the remote values seen last
    static inline std::string arrtxtUpdate[3] = {"Improve performance", "Improve graphics", "Fix bugs"};
    std::vector<std::string> linkApp, linkIcon;  // the cross-promotion list's games
    std::string UrlMoreGame, UrlIconMoreGame;
    std::vector<SpriteRef> iconList = std::vector<SpriteRef>(4);  // downloaded icons by game
    std::string linkPush, packagePush, nameGame, linkIconPush;
    bool isPush = false;
    static inline std::string keySaveGame = "pushDownloaded_";
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();
    int count = 0;
    bool hasReviewInfo = false;

    void ShowVideoAd(int id);
    void OnRewardAdcallback(bool isSuccess);
    // An interstitial under the pacing rule; only the end-of-level screens ask.
    void ShowInterstitialAd();
    // An app-open advert, unless adverts are removed or a purchase or review is in progress.
    void ShowAppOpenAd();
    void RateInApp();
    void LogEvtString(std::string_view str);
    void LogEvtLevel(int level);
    // Counts the menu's starts under "session_start" and tells attribution of the listed ones.
    static void LogSessionStart();
    void JoinGroup();
    // Whether the settings name a community page (links.community_app or links.community): without one the free
    // coins offer no join button.
    static bool HasCommunityLink();
    // Opens the game's store page (links.store_page); false, with a logged line, when none is set.
    static bool OpenStorePage();
    void DoneRemoteSettings();
    // Cross-promotion. Only http and https addresses are fetched, and only those and the store's own links opened.
    void clickMoreGame();
    // Whether the cross-promotion list gave a game to open: the map offers its more-games button only then.
    bool HasMoreGames() const;
    static bool CheckDownloadedGame();
    void OnDownloadedGame();
    void CreateIconPush(Ref<Image> image);
    void RandomIconMoregame(Ref<Image> image);
    void GeneralIcon(Ref<Image> image);
    void RandomApp();
    // The social network's app-event session; nothing calls them.
    void callBackFirst();
    void initCallback();
    // Time scale 1 when the game is shown, 0 when hidden; nothing calls it.
    void OnHideGame(bool shown);
    // The store's own links ("market://...") and http or https ones; anything else is refused.
    static bool IsOpenableLink(std::string_view link);
    static bool IsFetchableAddress(std::string_view address);
    // What opening a link opens: a store product link ("market://details?id=ID") becomes the store's web page for ID,
    // which a desktop opens too; empty when the link is refused.
    static std::string LinkToOpen(std::string_view link);
    // Opens a cross-promotion link as LinkToOpen gives it; a refused one is logged.
    static void OpenPromotionLink(std::string_view link);

protected:
    void start() override;
    void on_application_pause(bool paused) override;

private:
    void RequestReview();
    void ClearRateProcessing() { isRateProcessing = false; }
    void AskAppOpenAd();
    void GrantReward(int id);
    void DownloadIcon(Ref<Image> image, int index);
    Routine IERate();
    Routine IERandomIcon(Ref<Image> image);
    int m_remoteListener = -1;
    double m_groupOpenedAt = 0;
};

}  // namespace gb
