#pragma once
// The advertising adapter, kept for the whole run and reached through Current. It drives the mediation service's
// five units (interstitial, rewarded video, banner, medium rectangle, app-open) and hands interstitial and app-open
// requests it cannot fill to the second network (AppOpenAdManager). It decides nothing about pacing: the hub asks.
// Failed interstitial and video loads are tried again after 2, 4 ... 64 seconds; every paid impression is reported
// to analytics and attribution. Its delays are game time, held while the time scale is 0.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/adverts.h"

namespace gb {

class HX_Ads : public Component {
public:
    static inline Ref<HX_Ads> Current;
    static constexpr float kNormalAdBusySeconds = 2;  // after an interstitial or video closed
    static constexpr float kAppOpenBusySeconds = 8;   // after an app-open advert closed or failed
    static constexpr int kMaxRetryPower = 6;          // the longest retry wait is 2^6 seconds

    std::string sdkKey;
    AdPosition bannerPosition = AdPosition::BottomCenter;
    std::string interAdUnitId, RewardAdUnitId, bannerAdUnitId, AppOpenAdUnitId, mrecAdUnitId;
    bool mrecIsLoaded = false;
    int retryAttemptInter = 0, retryAttemptReward = 0;
    bool isWatchedVideo = false;  // the video now or last shown has earned its reward
    std::function<void(bool)> RewardedCompleteCallback;
    bool isWeakDevice = false;
    // An interstitial or video of either network is up, or closed less than 2 s ago.
    static inline bool isShowingNormalAd = false;
    // A mediation app-open advert is up, or closed or failed less than 8 s ago.
    static inline bool isShowingAOA = false;
    // Raised at every video request with whether one was ready.
    static inline std::vector<std::function<void(bool)>> OnReadyShowReward;

    // Shows the mediation interstitial, else the second network's.
    void ShowInterstitial();
    // callback gets, once the video closes or fails to show, whether the reward was earned. Not called at all when
    // no video is ready.
    void ShowRewardedAd(std::function<void(bool)> callback);
    // An app-open advert of either network, unless the device is weak or a full-screen advert is busy.
    void ShowAdIfReady();
    void ShowBanner();
    void HideBanner();  // also while adverts are removed
    // The medium rectangle now, or after delay seconds; nothing while adverts are removed at the call.
    void ShowMRec();
    void ShowMRec(float delay);
    // Hides it and asks for a fresh one, unless adverts are removed.
    void DestroyMREC();
    void HideMRECs(float delay);
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadMRec();
    void StopMRecAutoRefresh();
    void LoadAppOpen();

    // Seconds before the next load after attempt failures in a row: 2^min(6, attempt).
    static float RetryDelay(int attempt);
    // By the purchase that removes them or by the VIP tier.
    static bool AdvertsRemoved();
    // The waiting overlay of the first scene that has one: map, level, menu.
    static void SetWaitingOverlay(bool active);
    // The paid impression of any mediation unit.
    static void OnAdRevenuePaidEvent(const AdInfo& info);

protected:
    void awake() override;
    void on_destroy() override;

private:
    void ReadConfiguration();
    void OnInitialized();
    void SetUpAppOpen();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpMRec();
    void ClearNormalAd() { isShowingNormalAd = false; }
    void ClearAppOpen() { isShowingAOA = false; }
    Routine IEShowMRec(float delay);
    Routine IEHideMRec(float delay);
    // A service event for this adapter, dropped once it is gone.
    template <class... Args>
    auto to_me(void (HX_Ads::*fn)(Args...)) {
        return [self = Ref<HX_Ads>(this), fn](Args... args) {
            if (self) (self.get()->*fn)(args...);
        };
    }
    void OnInterLoaded(const AdInfo&);
    void OnInterLoadFailed(const std::string&, const AdError&);
    void OnInterDisplayed(const AdInfo&);
    void OnInterDisplayFailed(const AdError&, const AdInfo&);
    void OnInterHidden(const AdInfo&);
    void OnRewardLoaded(const AdInfo&);
    void OnRewardLoadFailed(const std::string&, const AdError&);
    void OnRewardDisplayed(const AdInfo&);
    void OnRewardDisplayFailed(const AdError&, const AdInfo&);
    void OnRewardReceived(const AdReward&, const AdInfo&);
    void OnRewardHidden(const AdInfo&);
    void OnAppOpenDisplayed(const AdInfo&);
    void OnAppOpenHidden(const AdInfo&);
    void OnAppOpenDisplayFailed(const AdError&, const AdInfo&);
    void OnMRecLoaded(const AdInfo&);
    void OnMRecLoadFailed(const std::string&, const AdError&);
};

}  // namespace gb
