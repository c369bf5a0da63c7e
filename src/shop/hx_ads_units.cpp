// The full-screen units of the mediation service: interstitial, rewarded video and app-open.

#include "net/hx_tracking.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/services/services.h"
#include "shop/app_open_ad_manager.h"
#include "shop/hx_ads.h"

namespace gb {

// The events are registered before the first load, so its answer already finds its handlers. From
// there the unit keeps itself supplied: a failed load schedules another, and a closed or
// undisplayed advert asks for the next. The paid impression goes to a static function, so it is
// reported even when the adapter is gone, while to_me drops the others.
void HX_Ads::SetUpInterstitial() {
    Services::adverts().set_events(AdFormat::Interstitial, {.loaded = to_me(&HX_Ads::OnInterLoaded),
                                                            .load_failed = to_me(&HX_Ads::OnInterLoadFailed),
                                                            .displayed = to_me(&HX_Ads::OnInterDisplayed),
                                                            .display_failed = to_me(&HX_Ads::OnInterDisplayFailed),
                                                            .clicked = [](const AdInfo&) {},
                                                            .hidden = to_me(&HX_Ads::OnInterHidden),
                                                            .revenue_paid = &HX_Ads::OnAdRevenuePaidEvent});
    LoadInterstitial();
}

void HX_Ads::LoadInterstitial() {
    Services::adverts().load(AdFormat::Interstitial, interAdUnitId);
}

void HX_Ads::ShowInterstitial() {
    if (!Services::adverts().is_ready(AdFormat::Interstitial, interAdUnitId)) {
        // The retry timer of the failed load is already running.
        if (AppOpenAdManager::Instance) AppOpenAdManager::Instance->ShowSecondNetworkInterstitialAd();
        return;
    }
    // Raised at the request rather than only in OnInterDisplayed, so that ShowAdIfReady also
    // refuses an app-open advert in the time between asking and display.
    isShowingNormalAd = true;
    Services::adverts().show(AdFormat::Interstitial, interAdUnitId);
    HX_Tracking::LogInter();
    log::info("---------SHOW INTER ADS ------------");
}

void HX_Ads::OnInterLoaded(const AdInfo&) {
    log::info("INTER ADS IS ALREADY");
    // Failures count in a row only: after a success the next failure waits 2 seconds again.
    retryAttemptInter = 0;
}

void HX_Ads::OnInterLoadFailed(const std::string&, const AdError& error) {
    log::info("LogEventAdsInterFail : {}", error.load_failure.empty() ? error.message : error.load_failure);
    // Counted before the delay is computed, so the first failure waits 2^1 = 2 seconds, the third
    // 8, and the sixth and later ones 64.
    ++retryAttemptInter;
    after(RetryDelay(retryAttemptInter), &HX_Ads::LoadInterstitial);
}

void HX_Ads::OnInterDisplayed(const AdInfo&) {
    isShowingNormalAd = true;
    // Stops the game under the advert. OnInterHidden and OnInterDisplayFailed both have to set the
    // scale back to 1, or the game and this adapter's delays would stay frozen.
    Time::scale = 0;
}

void HX_Ads::OnInterDisplayFailed(const AdError& error, const AdInfo&) {
    // Cleared at once, without the wait of OnInterHidden, because no advert was on screen.
    isShowingNormalAd = false;
    log::info("interstitial display failed: {} {}", error.code, error.message);
    Time::scale = 1;
    LoadInterstitial();
}

void HX_Ads::OnInterHidden(const AdInfo&) {
    // The busy delay below is game time, so it would not run out with the scale left at 0.
    Time::scale = 1;
    after(kNormalAdBusySeconds, &HX_Ads::ClearNormalAd);
    LoadInterstitial();
}

void HX_Ads::SetUpRewarded() {
    Services::adverts().set_events(AdFormat::Rewarded, {.loaded = to_me(&HX_Ads::OnRewardLoaded),
                                                        .load_failed = to_me(&HX_Ads::OnRewardLoadFailed),
                                                        .displayed = to_me(&HX_Ads::OnRewardDisplayed),
                                                        .display_failed = to_me(&HX_Ads::OnRewardDisplayFailed),
                                                        .clicked = [](const AdInfo&) {},
                                                        .hidden = to_me(&HX_Ads::OnRewardHidden),
                                                        .reward_received = to_me(&HX_Ads::OnRewardReceived),
                                                        .revenue_paid = &HX_Ads::OnAdRevenuePaidEvent});
    LoadRewardedAd();
}

void HX_Ads::LoadRewardedAd() {
    Services::adverts().load(AdFormat::Rewarded, RewardAdUnitId);
}

void HX_Ads::ShowRewardedAd(std::function<void(bool)> callback) {
    // Readiness is read once, so the listeners are told the same answer that decides the branch
    // below. They hear of a refused request too.
    const bool ready = Services::adverts().is_ready(AdFormat::Rewarded, RewardAdUnitId);
    for (const auto& listener : OnReadyShowReward)
        if (listener) listener(ready);
    if (!ready) {
        log::info("Show Reward Ads : False");
        return;
    }
    Services::adverts().show(AdFormat::Rewarded, RewardAdUnitId);
    HX_Tracking::LogReward();
    // Forgets the reward of the video before. Without this, a video closed early would pay because
    // an earlier one was watched to the end.
    isWatchedVideo = false;
    // Stored after asking: the service answers on a later frame, never inside show.
    if (callback) RewardedCompleteCallback = std::move(callback);
}

void HX_Ads::OnRewardLoaded(const AdInfo&) {
    retryAttemptReward = 0;
}

void HX_Ads::OnRewardLoadFailed(const std::string&, const AdError&) {
    ++retryAttemptReward;
    after(RetryDelay(retryAttemptReward), &HX_Ads::LoadRewardedAd);
}

void HX_Ads::OnRewardDisplayed(const AdInfo&) {
    // Unlike the interstitial, a video leaves the time scale alone, so OnRewardHidden has none to
    // restore.
    isShowingNormalAd = true;
}

void HX_Ads::OnRewardReceived(const AdReward&, const AdInfo&) {
    // Only noted here. The caller is told in OnRewardHidden, so the game reacts to the reward once
    // the video is off the screen.
    isWatchedVideo = true;
}

void HX_Ads::OnRewardHidden(const AdInfo&) {
    // The callback runs while isShowingNormalAd is still set, so an app-open request made from
    // inside it is refused, as are those of the next 2 seconds.
    if (RewardedCompleteCallback) RewardedCompleteCallback(isWatchedVideo);
    LoadRewardedAd();
    after(kNormalAdBusySeconds, &HX_Ads::ClearNormalAd);
}

void HX_Ads::OnRewardDisplayFailed(const AdError& error, const AdInfo&) {
    log::info("rewarded video display failed: {} {}", error.code, error.message);
    LoadRewardedAd();
    // The caller is answered here as well, since it may be waiting for the result. The flag was
    // reset at the request, so without a reward this passes false.
    if (RewardedCompleteCallback) RewardedCompleteCallback(isWatchedVideo);
}

void HX_Ads::SetUpAppOpen() {
    // A weak device gets neither handlers nor a load, in step with the same check at the top of
    // ShowAdIfReady.
    if (isWeakDevice) return;
    // No load_failed handler is set, so a failed app-open load starts no retry timer. The next
    // load comes from a later ShowAdIfReady that finds nothing ready.
    Services::adverts().set_events(AdFormat::AppOpen, {.displayed = to_me(&HX_Ads::OnAppOpenDisplayed),
                                                       .display_failed = to_me(&HX_Ads::OnAppOpenDisplayFailed),
                                                       .hidden = to_me(&HX_Ads::OnAppOpenHidden),
                                                       .revenue_paid = &HX_Ads::OnAdRevenuePaidEvent});
    LoadAppOpen();
}

void HX_Ads::LoadAppOpen() {
    Services::adverts().load(AdFormat::AppOpen, AppOpenAdUnitId);
}

void HX_Ads::ShowAdIfReady() {
    if (isWeakDevice) return;
    const bool second_busy = AppOpenAdManager::Instance && AppOpenAdManager::isShowingAd;
    if (isShowingAOA || isShowingNormalAd || second_busy) {
        log::info("app-open advert refused: AOA {}, normal {}, second network {}", isShowingAOA, isShowingNormalAd,
                  second_busy);
        return;
    }
    if (Services::adverts().is_ready(AdFormat::AppOpen, AppOpenAdUnitId)) {
        // The overlay goes up before the advert is asked for and covers the wait for it. Both
        // OnAppOpenHidden and OnAppOpenDisplayFailed take it down, and a new way out of the show
        // would have to do so too.
        SetWaitingOverlay(true);
        Services::adverts().show(AdFormat::AppOpen, AppOpenAdUnitId);
        return;
    }
    // The second network serves this request, while the load below prepares the mediation unit for
    // a later one.
    if (AppOpenAdManager::Instance) AppOpenAdManager::Instance->ShowAdIfAvailable();
    LoadAppOpen();
}

void HX_Ads::OnAppOpenDisplayed(const AdInfo&) {
    isShowingAOA = true;
    Time::scale = 0;
}

void HX_Ads::OnAppOpenHidden(const AdInfo&) {
    Time::scale = 1;
    // An advert closed at game time 100 keeps further app-open requests refused until 108.
    after(kAppOpenBusySeconds, &HX_Ads::ClearAppOpen);
    SetWaitingOverlay(false);
    LoadAppOpen();
}

void HX_Ads::OnAppOpenDisplayFailed(const AdError& error, const AdInfo&) {
    log::info("Display Failed AOA : reason : {}", error.message);
    // Puts back what the request and a display may have changed, the time scale and the overlay,
    // before a new advert is loaded.
    Time::scale = 1;
    SetWaitingOverlay(false);
    LoadAppOpen();
    after(kAppOpenBusySeconds, &HX_Ads::ClearAppOpen);
}

}  // namespace gb
