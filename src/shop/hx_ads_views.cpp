// The placed units of the mediation service: the banner and the medium rectangle.

#include "platform/base/log.h"
#include "platform/services/services.h"
#include "shop/hx_ads.h"

namespace gb {

void HX_Ads::SetUpBanner() {
    // With adverts removed the banner view is never created. ShowBanner makes the same check, so
    // it does not ask for a view that was not made.
    if (AdvertsRemoved()) return;
    Services::adverts().set_events(AdFormat::Banner, {.revenue_paid = &HX_Ads::OnAdRevenuePaidEvent});
    log::info("tablet: {}", Services::adverts().is_tablet());
    Services::adverts().create_view(AdFormat::Banner, bannerAdUnitId, bannerPosition);
    Services::adverts().show_view(bannerAdUnitId);
}

void HX_Ads::ShowBanner() {
    if (!AdvertsRemoved()) Services::adverts().show_view(bannerAdUnitId);
}

void HX_Ads::HideBanner() {
    // Not guarded by AdvertsRemoved, so a banner already on screen when the player buys the
    // removal can still be taken down.
    Services::adverts().hide_view(bannerAdUnitId);
}

// Creates the view without showing it: show_view is left to the two ShowMRec overloads, which
// check the removal themselves.
void HX_Ads::SetUpMRec() {
    // A new medium rectangle loads by itself.
    Services::adverts().create_view(AdFormat::MediumRectangle, mrecAdUnitId, AdPosition::TopCenter);
    Services::adverts().set_events(AdFormat::MediumRectangle, {.loaded = to_me(&HX_Ads::OnMRecLoaded),
                                                               .load_failed = to_me(&HX_Ads::OnMRecLoadFailed),
                                                               .clicked = [](const AdInfo&) {},
                                                               .revenue_paid = &HX_Ads::OnAdRevenuePaidEvent,
                                                               .expanded = [](const AdInfo&) {},
                                                               .collapsed = [](const AdInfo&) {}});
}

void HX_Ads::OnMRecLoaded(const AdInfo&) {
    mrecIsLoaded = true;
    log::info("MREC LOADED");
}

void HX_Ads::OnMRecLoadFailed(const std::string& unit, const AdError& error) {
    // No retry is scheduled, unlike for interstitials and videos. Within this class the next
    // explicit load comes from DestroyMREC.
    mrecIsLoaded = false;
    log::info("LogEventAdsFail : {}---{}", unit, error.load_failure.empty() ? error.message : error.load_failure);
}

void HX_Ads::LoadMRec() {
    if (AdvertsRemoved()) return;
    // Dropped before the request, so that mrecIsLoaded does not vouch for the previous advert
    // while the new one is on its way.
    mrecIsLoaded = false;
    log::info("Load MREC");
    Services::adverts().load(AdFormat::MediumRectangle, mrecAdUnitId);
}

void HX_Ads::StopMRecAutoRefresh() {
    log::info("Stop Refresh MREC");
    Services::adverts().stop_auto_refresh(mrecAdUnitId);
}

void HX_Ads::ShowMRec() {
    if (AdvertsRemoved()) return;
    log::info("Show MREC");
    // Refreshing is stopped before the view appears, so the advert is not swapped while shown. A
    // fresh one comes through DestroyMREC instead.
    StopMRecAutoRefresh();
    Services::adverts().show_view(mrecAdUnitId);
}

void HX_Ads::ShowMRec(float delay) {
    if (AdvertsRemoved()) return;
    start_routine(IEShowMRec(delay));
}

// The removal is not asked again after the wait: a request made before it still shows.
Routine HX_Ads::IEShowMRec(float delay) {
    co_await seconds(delay);
    StopMRecAutoRefresh();
    log::info("=====> SHOW DELAY MREC");
    Services::adverts().show_view(mrecAdUnitId);
}

// The view is hidden, not destroyed, and the next ShowMRec shows the same one again. Hiding comes
// before LoadMRec, so the replacement loads out of sight.
void HX_Ads::DestroyMREC() {
    if (AdvertsRemoved()) return;
    mrecIsLoaded = false;
    log::info("Hide MREC");
    StopMRecAutoRefresh();
    Services::adverts().hide_view(mrecAdUnitId);
    LoadMRec();
}

void HX_Ads::HideMRECs(float delay) {
    if (AdvertsRemoved()) return;
    start_routine(IEHideMRec(delay));
}

Routine HX_Ads::IEHideMRec(float delay) {
    co_await seconds(delay);
    // Goes through DestroyMREC rather than hide_view alone, so a delayed hide also requests the
    // next advert.
    DestroyMREC();
}

}  // namespace gb
