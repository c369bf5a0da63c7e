#pragma once
// The monetization hub, kept for the whole run and reached through Current.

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

    // The player type saved under "IsTypeUser" (1 when missing); a write stores 1 whatever it is given.
    // TODO: the purchase side of the hub fills this in.
    static int IsTypeUser() { return Prefs::get_int("IsTypeUser", 1); }
    static void IsTypeUser(int) { Prefs::set_int("IsTypeUser", 1); }
    // Buys a purchase item through the store and grants it through the screen that sold it.
    // TODO: the purchase side of the hub fills this in.
    void PurchaseItem(int itemId) { (void)itemId; }
    // A purchase is in progress; no app-open advert while it is set.
    // TODO: the purchase side of the hub fills this in.
    bool isOnPurchase = false;

protected:
    // TODO: the purchase side of the hub fills these in.
    void awake() override { Current = this; }
    void on_destroy() override {
        if (Current.get() == this) Current.reset();
    }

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
    bool isJustLaunch = true;  // the run has not yet asked for its first app-open advert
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
    void DoneRemoteSettings();
    // Cross-promotion. Only http and https addresses are fetched, and only those and the store's own links opened.
    void clickMoreGame();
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
