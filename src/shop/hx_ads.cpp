/*
 * Starts the advert SDK and holds helpers for the advert formats. awake claims the single Current
 * instance, reads the settings and begins initialization; the formats are set up in OnInitialized,
 * when the SDK calls back. The key and unit ids must therefore be read before initialize is
 * called.
 */
#include "shop/hx_ads.h"

#include <algorithm>
#include <cmath>

#include "data/variable_system.h"
#include "island/your_island_manager.h"
#include "level/game_play.h"
#include "map/map_controller.h"
#include "map/menu_control.h"
#include "net/appsflyer_tracking.h"
#include "net/config_sdk.h"
#include "net/hx_fb_analytics.h"
#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/core/object.h"
#include "platform/services/services.h"
#include "shop/device_info.h"

namespace gb {

namespace {
constexpr const char* kCurrency = "USD";

// Text other than "top" or "centre", a misspelt word included, means the bottom.
AdPosition position_named(const std::string& text) {
    if (text == "top") return AdPosition::TopCenter;
    if (text == "centre") return AdPosition::Centered;
    return AdPosition::BottomCenter;
}
}  // namespace

void HX_Ads::awake() {
    if (Current && Current.get() != this) {
        Object::destroy(object());
        return;
    }
    Current = this;
    isWeakDevice = DeviceInfo::IsWeakDevice();
    ReadConfiguration();
    // The callback may come after this object has gone, so it tests its Ref before use instead of
    // relying on a bare this.
    Services::adverts().initialize(sdkKey, [self = Ref<HX_Ads>(this)] {
        if (self) self->OnInitialized();
    });
}

void HX_Ads::on_destroy() {
    // A duplicate destroyed by awake must not clear the Current that belongs to the live instance.
    if (Current.get() == this) Current.reset();
}

// The SDK settings resource holds the key and three unit ids; the app-open and medium-rectangle ids, the banner's
// place and the labels are settings of the game.
void HX_Ads::ReadConfiguration() {
    // Without an SDK settings resource the key and these three ids keep the values they had, while
    // the settings below have defaults of their own.
    if (const auto* max = ConfigSdk::maxConfigs()) {
        sdkKey = max->key;
        interAdUnitId = max->inter.interAdr;
        RewardAdUnitId = max->reward.rewardAdr;
        bannerAdUnitId = max->banner.bannerAdr;
    }
    AppOpenAdUnitId = Settings::text("adverts.app_open_unit", "app-open");
    mrecAdUnitId = Settings::text("adverts.mrec_unit", "mrec");
    bannerPosition = position_named(Settings::text("adverts.banner_position", "bottom"));
}

void HX_Ads::OnInitialized() {
    SetUpAppOpen();
    SetUpInterstitial();
    SetUpRewarded();
    SetUpBanner();
    SetUpMRec();
    const auto* max = ConfigSdk::maxConfigs();
    if (max && max->isShowLogMediation) Services::adverts().show_debugger();
}

// Doubles the result with each attempt: 1 for attempt 0, 2 for attempt 1, 4 for attempt 2, until
// kMaxRetryPower caps the exponent.
float HX_Ads::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(kMaxRetryPower, attempt)));
}

bool HX_Ads::AdvertsRemoved() {
    return VariableSystem::isRemoveAd() || VariableSystem::IsSubcriptionRemoveAds();
}

// The scene is looked up anew on each call and the first one present gets the overlay, the map
// before a level.
void HX_Ads::SetWaitingOverlay(bool active) {
    if (MapController::instance) {
        MapController::instance->SetIAPLoadingActive(active);
    } else if (GamePlay::Instance) {
        GamePlay::Instance->SetIAPLoadingActive(active);
    } else if (MenuControl::instance) {
        MenuControl::instance->SetIAPLoadingActive(active);
    } else if (YourIslandManager::Instance()) {
        YourIslandManager::Instance()->OnSetActiveIAPLoading(active);
    } else {
        log::info("no scene with a waiting overlay for the app-open advert");
    }
}

// Both analytics events carry the same parameters and are sent only while the analytics object is
// active; the AppsFlyer report goes out either way.
void HX_Ads::OnAdRevenuePaidEvent(const AdInfo& info) {
    const std::string vendor = Settings::text("adverts.vendor", Services::adverts().vendor_name());
    if (HX_FB_Analytics::Instance && HX_FB_Analytics::Instance->isActive) {
        const std::vector<AnalyticsParameter> parameters = {
            {"ad_platform", vendor},       {"ad_source", info.network_name}, {"ad_unit_name", info.ad_unit_id},
            {"ad_format", info.ad_format}, {"value", info.revenue},          {"currency", std::string(kCurrency)},
        };
        Services::analytics().log_event("ad_impression", parameters);
        Services::analytics().log_event("ad_impression_mediation", parameters);
        log::info("ad revenue: {} {} {} {}", info.network_name, info.ad_unit_id, info.ad_format, info.revenue);
    }
    AppsflyerTracking::LogAdRevenue(info.network_name, AppsflyerTracking::MediationLabel(), info.revenue, kCurrency,
                                    info.ad_format);
}

}  // namespace gb
