/*
 * Loads and shows app-open adverts and interstitials of the fallback network through one shared
 * Instance. start() asks for consent, registers the event handlers and initialises the network,
 * and OnInitialized then makes the first loads. The network answers through those handlers, which
 * keep the id of a loaded advert, step to the next tier after a failed load and tidy up after a
 * show. The flags in HX_Ads are shared state: they hold an app-open advert back while another
 * advert is up.
 */
#include "shop/app_open_ad_manager.h"

#include <sstream>

#include "net/appsflyer_tracking.h"
#include "net/config_sdk.h"
#include "net/hx_tracking.h"
#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/services/services.h"
#include "shop/device_info.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
Adverts& network() {
    return Services::fallback_adverts();
}

void clear_just_launched() {
    if (HX_Interface::Current) HX_Interface::Current->isJustLaunch = false;
}
}  // namespace

// Wraps a member function as a callback that holds a Ref rather than a bare pointer. The Ref is
// tested when the event arrives, so an answer that comes after this manager is gone does nothing.
template <class... Args>
auto AppOpenAdManager::to_me(void (AppOpenAdManager::*fn)(Args...)) {
    return [self = Ref<AppOpenAdManager>(this), fn](Args... args) {
        if (self) (self.get()->*fn)(args...);
    };
}

void AppOpenAdManager::awake() {
    // A second manager destroys its own object and leaves before it touches Instance or reads any
    // ids.
    if (Instance && Instance.get() != this) {
        Object::destroy(object());
        return;
    }
    Instance = this;
    isWeakDevice = DeviceInfo::IsWeakDevice();
    // Without an advert configuration the tier ids keep the values they had.
    if (const auto admob = ConfigSdk::admobConfigs()) {
        ID_TIER_1 = admob->aoa.android.tier1, ID_TIER_2 = admob->aoa.android.tier2;
        ID_TIER_3 = admob->aoa.android.tier3;
        ID_INTER_TIER_1 = admob->inter.android.tier1, ID_INTER_TIER_2 = admob->inter.android.tier2;
        ID_INTER_TIER_3 = admob->inter.android.tier3;
    }
}

void AppOpenAdManager::on_destroy() {
    // A duplicate destroyed by awake() also comes through here; the test keeps it from clearing
    // the Instance of the manager that stays.
    if (Instance.get() == this) Instance.reset();
}

// Events come on the main thread here already, and no platform of this build pauses for full-screen adverts.
void AppOpenAdManager::start() {
    // The test devices are a comma-separated setting.
    testDeviceIds.clear();
    std::stringstream ids(Settings::text("adverts.test_devices"));
    // Empty pieces are skipped, so "a,,b" gives two devices and an empty setting gives none.
    for (std::string id; std::getline(ids, id, ',');)
        if (!id.empty()) testDeviceIds.push_back(id);
    log::info("second network: {} test devices", testDeviceIds.size());
    Services::consent().update(to_me(&AppOpenAdManager::OnConsentUpdated));
    network().set_events(AdFormat::AppOpen, {.loaded = to_me(&AppOpenAdManager::OnAppOpenLoaded),
                                             .load_failed = to_me(&AppOpenAdManager::OnAppOpenLoadFailed),
                                             .displayed = to_me(&AppOpenAdManager::OnAppOpenOpened),
                                             .display_failed = to_me(&AppOpenAdManager::OnAppOpenFailedToPresent),
                                             .hidden = to_me(&AppOpenAdManager::OnAppOpenClosed),
                                             .revenue_paid = [](const AdInfo& info) { OnPaid(info, "APPOPEN"); }});
    network().set_events(AdFormat::Interstitial, {.loaded = to_me(&AppOpenAdManager::OnInterLoaded),
                                                  .load_failed = to_me(&AppOpenAdManager::OnInterLoadFailed),
                                                  .displayed = to_me(&AppOpenAdManager::OnInterOpened),
                                                  .display_failed = to_me(&AppOpenAdManager::OnInterFailed),
                                                  .hidden = to_me(&AppOpenAdManager::OnInterClosed),
                                                  .revenue_paid = [](const AdInfo& info) { OnPaid(info, "INTER"); }});
    // Three states: empty means not started, false means a request is under way, true means ready.
    // Only the empty state starts the network here, so a request already begun by a consent answer
    // is not repeated.
    if (!initialised) InitializeNetwork();
}

void AppOpenAdManager::InitializeNetwork() {
    initialised = false;
    log::info("second network: initialising");
    network().initialize("", to_me(&AppOpenAdManager::OnInitialized));
}

void AppOpenAdManager::OnInitialized() {
    if (!network().initialized()) {
        log::error("second network: initialisation gave no status");
        // Back to empty rather than false, so that the failed attempt no longer counts as one
        // under way.
        initialised.reset();
        return;
    }
    initialised = true;
    LoadAd();
    RequestAndLoadInterstitialAd();
}

void AppOpenAdManager::CheckShowCMP() {
    Services::consent().update(to_me(&AppOpenAdManager::OnConsentUpdated));
}

void AppOpenAdManager::OnConsentUpdated(const std::string& error) {
    // An empty string means success here and in OnConsentForm; an error ends the consent chain at
    // that step.
    if (!error.empty()) {
        log::info("CONSENT ERROR 1: {}", error);
        return;
    }
    Services::consent().show_form_if_required(to_me(&AppOpenAdManager::OnConsentForm));
}

void AppOpenAdManager::OnConsentForm(const std::string& error) {
    if (!error.empty()) {
        log::info("Consent gathering failed. Form error: {}", error);
        return;
    }
    if (!Services::consent().can_request_ads()) return;
    log::info("consent gathered");
    InitializeNetwork();
}

// Any tier other than 2 or 3 gets the tier 1 id.
const std::string& AppOpenAdManager::TierId(int tier, bool inter) const {
    if (tier == 3) return inter ? ID_INTER_TIER_3 : ID_TIER_3;
    if (tier == 2) return inter ? ID_INTER_TIER_2 : ID_TIER_2;
    return inter ? ID_INTER_TIER_1 : ID_TIER_1;
}

void AppOpenAdManager::LoadAd() {
    // A weak device never requests an app-open advert, so appOpenAd stays empty there;
    // interstitials have no such test.
    if (isWeakDevice) return;
    appOpenAd.reset();  // a loaded advert never shown is dropped for the new one
    log::info("Start request Open App Ads Tier {}", tierIndex);
    log::info("Load AOA Ads");
    network().load(AdFormat::AppOpen, TierId(tierIndex, false));
}

void AppOpenAdManager::OnAppOpenLoaded(const AdInfo& info) {
    log::info("app-open advert loaded: {}", info.ad_unit_id);
    appOpenAd = info.ad_unit_id;
}

void AppOpenAdManager::OnAppOpenLoadFailed(const std::string&, const AdError& error) {
    log::info("app-open advert failed to load at tier {}: {}", tierIndex, error.message);
    // Walks down the tiers: a failure at tier 1 requests tier 2 at once, and so on up to kTiers.
    // After the last one the index returns to 1 and no request follows, so the next LoadAd()
    // starts from the top. A successful load leaves the index alone, and the next load begins at
    // the tier that worked.
    if (++tierIndex <= kTiers) {
        LoadAd();
        return;
    }
    tierIndex = 1;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (isWeakDevice) return;
    if (!appOpenAd) {
        log::info("_appOpenAd null");
        return;
    }
    const bool can_show = network().is_ready(AdFormat::AppOpen, *appOpenAd);
    if (!can_show || isShowingAd || HX_Ads::isShowingNormalAd || HX_Ads::isShowingAOA) {
        log::info("app-open advert not shown: can show {}, showing {}, normal {}, AOA {}", can_show, isShowingAd,
                  HX_Ads::isShowingNormalAd, HX_Ads::isShowingAOA);
        return;
    }
    log::info("Display AOA");
    // The overlay goes up before the advert is asked for; OnAppOpenClosed or
    // OnAppOpenFailedToPresent takes it down again.
    HX_Ads::SetWaitingOverlay(true);
    network().show(AdFormat::AppOpen, *appOpenAd);
    clear_just_launched();
}

void AppOpenAdManager::OnAppOpenOpened(const AdInfo&) {
    log::info("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::OnAppOpenClosed(const AdInfo&) {
    log::info("Closed app open ad");
    appOpenAd.reset();
    HX_Ads::SetWaitingOverlay(false);
    // isShowingAd stays set for a short while after closing, so a call of ShowAdIfAvailable() in
    // that time shows nothing, even if the next advert has already loaded.
    after(kAppOpenBusySeconds, &AppOpenAdManager::ClearShowing);
    LoadAd();
}

void AppOpenAdManager::OnAppOpenFailedToPresent(const AdError& error, const AdInfo&) {
    log::info("Failed to present the ad (reason: {})", error.message);
    appOpenAd.reset();
    HX_Ads::SetWaitingOverlay(false);
    // A failed show uses up the launch state just as a successful one does.
    clear_just_launched();
    LoadAd();
}

void AppOpenAdManager::RequestAndLoadInterstitialAd() {
    if (interstitial) log::info("Destroying interstitial ad.");
    interstitial.reset();
    log::info("Loading interstitial ad.");
    log::info("interstitial tier {}", tier_inter_index);
    network().load(AdFormat::Interstitial, TierId(tier_inter_index, true));
}

void AppOpenAdManager::OnInterLoaded(const AdInfo& info) {
    interstitial = info.ad_unit_id;
}

void AppOpenAdManager::OnInterLoadFailed(const std::string&, const AdError& error) {
    log::info("interstitial failed to load at tier {}: {}", tier_inter_index, error.message);
    ++tier_inter_index;
    log::info("interstitial tier now {}", tier_inter_index);
    if (tier_inter_index <= kTiers) {
        RequestAndLoadInterstitialAd();
        return;
    }
    tier_inter_index = 1;
}

void AppOpenAdManager::ShowSecondNetworkInterstitialAd() {
    // A call that finds nothing ready only starts a load; the advert can be shown by a later call,
    // not by this one.
    if (!interstitial || !network().is_ready(AdFormat::Interstitial, *interstitial)) {
        RequestAndLoadInterstitialAd();
        log::info("second network: interstitial not ready");
        return;
    }
    // Set before the network reports the advert as opened, so that no app-open advert can slip in
    // between.
    HX_Ads::isShowingNormalAd = true;
    network().show(AdFormat::Interstitial, *interstitial);
    HX_Tracking::LogInter();
}

void AppOpenAdManager::OnInterOpened(const AdInfo&) {
    HX_Ads::isShowingNormalAd = true;
    // Stops game time under the advert; both OnInterClosed and OnInterFailed must set it back to
    // 1.
    Time::scale = 0;
}

void AppOpenAdManager::OnInterClosed(const AdInfo&) {
    Time::scale = 1;
    // The flag outlives the advert by kInterBusySeconds, which keeps an app-open advert from
    // following straight on its heels.
    after(kInterBusySeconds, [] { HX_Ads::isShowingNormalAd = false; });
}

void AppOpenAdManager::OnInterFailed(const AdError& error, const AdInfo&) {
    log::info("second network interstitial failed: {}", error.message);
    // Cleared without the delay, since no advert was shown.
    HX_Ads::isShowingNormalAd = false;
    Time::scale = 1;
}

void AppOpenAdManager::OnPaid(const AdInfo& info, const char* format) {
    log::info("second network paid: {} {}", info.currency, info.revenue_micros);
    // The cast comes before the division, so amounts smaller than one currency unit keep their
    // fraction.
    const double revenue = static_cast<double>(info.revenue_micros) / kMicros;
    log::info("second network revenue: {}", revenue);
    AppsflyerTracking::LogAdRevenue(Settings::text("adverts.second_network", "second network"),
                                    Settings::text("adverts.second_network_label", "second_network"), revenue,
                                    info.currency, format);
}

}  // namespace gb
