#pragma once
// The second advert network, which backs up the mediation service: its app-open advert and its interstitial, each
// loaded from three tiers of unit ids tried in order when a load fails, with no timed retry. It also runs the
// consent flow and initialises the network again once consent is gathered. No app-open advert on a weak device.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/adverts.h"

namespace gb {

class AppOpenAdManager : public Component {
public:
    static constexpr int kTiers = 3;
    static constexpr float kAppOpenBusySeconds = 8;
    static constexpr float kInterBusySeconds = 2;
    static constexpr double kMicros = 1'000'000;

    std::string ID_TIER_1, ID_TIER_2, ID_TIER_3;
    std::string ID_INTER_TIER_1, ID_INTER_TIER_2, ID_INTER_TIER_3;
    std::optional<std::string> interstitial;  // the unit of the loaded interstitial
    static inline Ref<AppOpenAdManager> Instance;
    // This network's app-open advert is up, or closed less than 8 s ago.
    static inline bool isShowingAd = false;
    std::optional<std::string> appOpenAd;  // the unit of the loaded app-open advert
    std::optional<bool> initialised;       // none: not started or failed; false: starting; true: ready
    bool isWeakDevice = false;
    int tierIndex = 1, tier_inter_index = 1;
    std::vector<std::string> testDeviceIds;

    void ShowAdIfAvailable();
    void ShowSecondNetworkInterstitialAd();
    void LoadAd();
    void RequestAndLoadInterstitialAd();
    // Starts the consent flow again.
    void CheckShowCMP();

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    void InitializeNetwork();
    void OnInitialized();
    void OnConsentUpdated(const std::string& error);
    void OnConsentForm(const std::string& error);
    const std::string& TierId(int tier, bool inter) const;
    void ClearShowing() { isShowingAd = false; }
    template <class... Args>
    auto to_me(void (AppOpenAdManager::*fn)(Args...));
    void OnAppOpenLoaded(const AdInfo&);
    void OnAppOpenLoadFailed(const std::string&, const AdError&);
    void OnAppOpenOpened(const AdInfo&);
    void OnAppOpenClosed(const AdInfo&);
    void OnAppOpenFailedToPresent(const AdError&, const AdInfo&);
    void OnInterLoaded(const AdInfo&);
    void OnInterLoadFailed(const std::string&, const AdError&);
    void OnInterOpened(const AdInfo&);
    void OnInterClosed(const AdInfo&);
    void OnInterFailed(const AdError&, const AdInfo&);
    static void OnPaid(const AdInfo& info, const char* format);
};

}  // namespace gb
