// The advertising adapter over the stand-in networks: retry waits, the rewarded video's one answer, the time scale
// and busy flags of full-screen adverts, the fallback to the second network, and the removed-adverts rule.

#include "shop/hx_ads.h"

#include <gtest/gtest.h>

#include "adverts_fixture.h"
#include "boosters/boost_shop.h"
#include "level/game_play.h"
#include "level/pre_game_over.h"
#include "platform/core/time.h"
#include "shop/device_info.h"
#include "shop/form_popup_no_coin.h"
#include "shop/ui_booster_shop.h"

namespace gb {
namespace {

// Collects the answers of rewarded videos in the order they arrive, so a test can tell no answer
// (an empty list) from a refusal (a false entry).
struct AdsTest : AdvertsFixture {
    std::vector<bool> answers;
    // The callback holds a pointer to this fixture, so it must not run after the test has ended.
    // It appends, so a second answer for one video shows up as an extra entry instead of
    // overwriting the first.
    std::function<void(bool)> record() {
        return [this](bool earned) { answers.push_back(earned); };
    }
};

TEST(HX_AdsRetry, WaitsDoubleUpToSixtyFourSeconds) {
    // The wait is two to the power of the attempt, and the power stops at six: attempt 5 waits 32
    // seconds, attempt 6 waits 64, and attempt 9 still waits 64 instead of 512.
    const std::vector<std::pair<int, float>> cases = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {9, 64}};
    for (const auto& [attempt, wait] : cases) EXPECT_EQ(HX_Ads::RetryDelay(attempt), wait) << attempt;
}

TEST_F(AdsTest, AFailedInterstitialLoadIsTriedAgainAfterItsWaitAndASuccessResetsTheCount) {
    // Set before the adapter starts, so its first interstitial load fails and the count is already
    // 1 when the test begins.
    sandbox::set_advert_fill(sandbox::AdvertFill::Rewarded);
    HX_Ads& ads = adapter();
    EXPECT_EQ(ads.retryAttemptInter, 1);
    // Attempt 1 waits 2 seconds, so 2.1 just passes it. The second load fails too and raises the
    // count to 2, whose wait of 4 seconds the later 4.1 covers.
    run(2.1f);
    EXPECT_EQ(ads.retryAttemptInter, 2);
    sandbox::set_advert_fill(sandbox::AdvertFill::All);
    run(4.1f);
    EXPECT_EQ(ads.retryAttemptInter, 0);
    EXPECT_TRUE(mediation().is_ready(AdFormat::Interstitial, ads.interAdUnitId));
}

TEST_F(AdsTest, ARewardedVideoAnswersOnceOnALaterFrameWithWhetherItRanToTheEnd) {
    HX_Ads& ads = adapter();
    ads.ShowRewardedAd(record());
    EXPECT_TRUE(answers.empty());  // nothing inside the request itself
    run(0.1f);
    // Closed about 0.1 seconds in, well before the reward point, so the answer is false; it is
    // read after more frames have run.
    mediation().close();  // before the reward
    run(0.1f);
    EXPECT_EQ(answers, std::vector<bool>{false});

    run(0.2f);  // the next video has loaded
    ads.ShowRewardedAd(record());
    run(sandbox::TestAdverts::kRewardSeconds + 0.1f);
    mediation().close();
    run(0.1f);
    // The list is not cleared between the two videos, so this exact match also proves that neither
    // of them answered twice.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(AdsTest, NoVideoReadyCallsNobodyBackAndTellsTheReadyListeners) {
    sandbox::set_advert_fill(sandbox::AdvertFill::None);
    HX_Ads& ads = adapter();
    std::vector<bool> ready;
    // The listeners are static and this one refers to a local variable, so they must be cleared
    // before the test returns. The checks in between use EXPECT, which does not leave the test
    // early and skip the clearing.
    HX_Ads::OnReadyShowReward = {[&](bool r) { ready.push_back(r); }};
    ads.ShowRewardedAd(record());
    run(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ready, std::vector<bool>{false});
    HX_Ads::OnReadyShowReward.clear();
}

TEST_F(AdsTest, AnInterstitialStopsTheGameClockUntilClosedAndStaysBusyTwoSecondsMore) {
    HX_Ads& ads = adapter();
    ads.ShowInterstitial();
    run(0.1f);
    EXPECT_EQ(Time::scale, 0);
    ASSERT_EQ(mediation().showing(), AdFormat::Interstitial);
    run(5);  // the placeholder counts real time
    mediation().close();
    run(0.1f);
    EXPECT_EQ(Time::scale, 1);
    // The clock and the busy flag end at different times: 0.1 seconds after the close the scale is
    // back at 1, while the flag is still set.
    EXPECT_TRUE(HX_Ads::isShowingNormalAd);
    ads.ShowAdIfReady();  // too soon after the interstitial
    run(0.1f);
    EXPECT_FALSE(mediation().showing());
    // With the two short runs since the close this makes 2.2 seconds, just past the two the flag
    // lasts.
    run(2);
    EXPECT_FALSE(HX_Ads::isShowingNormalAd);
}

TEST_F(AdsTest, WithoutAMediationInterstitialTheSecondNetworkShowsItsOwn) {
    HX_Ads& ads = adapter();
    // Goes straight to the mediation service instead of through the adapter, so its loaded
    // interstitial is spent without the adapter's own show call.
    Services::adverts().show(AdFormat::Interstitial, ads.interAdUnitId);  // uses up the mediation's
    run(0.1f);
    mediation().close();
    sandbox::set_advert_fill(sandbox::AdvertFill::None);  // the mediation's next load fails
    run(2.2f);
    // Cleared by hand so that a busy flag left by the first advert cannot refuse the request
    // below.
    HX_Ads::isShowingNormalAd = false;
    // No frame runs between this line and the request, so the mediation has no chance to load
    // again and the second network is the one with an advert to show.
    sandbox::set_advert_fill(sandbox::AdvertFill::All);
    ads.ShowInterstitial();
    run(0.1f);
    EXPECT_EQ(sandbox::test_fallback_adverts()->showing(), AdFormat::Interstitial);
    EXPECT_EQ(Time::scale, 0);
}

TEST_F(AdsTest, AnAppOpenAdvertIsRefusedForEightSecondsAfterOneClosed) {
    HX_Ads& ads = adapter();
    ads.ShowAdIfReady();
    run(0.1f);
    ASSERT_EQ(mediation().showing(), AdFormat::AppOpen);
    mediation().close();
    run(0.2f);
    ads.ShowAdIfReady();
    run(0.1f);
    EXPECT_FALSE(mediation().showing());
    // The refused request came 0.2 seconds after the close. With the 0.1 that followed and these
    // 8, the next one comes at 8.3 seconds, beyond the wait.
    run(8);
    ads.ShowAdIfReady();
    run(0.1f);
    EXPECT_EQ(mediation().showing(), AdFormat::AppOpen);
}

TEST_F(AdsTest, RemovedAdvertsShowNoMediumRectangleButADelayedShowAskedBeforeStillShows) {
    HX_Ads& ads = adapter();
    // The removal rule is applied when a show is asked for, not when its delay ends. This request
    // passes, the one after the removal is refused, and the rectangle still appears once the half
    // second is over.
    ads.ShowMRec(0.5f);
    VariableSystem::isRemoveAd(true);
    ads.ShowMRec();
    EXPECT_FALSE(mediation().view_shown(ads.mrecAdUnitId));
    run(0.6f);
    EXPECT_TRUE(mediation().view_shown(ads.mrecAdUnitId));
    ads.DestroyMREC();  // does nothing now
    EXPECT_TRUE(mediation().view_shown(ads.mrecAdUnitId));
    // Taking the rectangle down is also skipped while adverts count as removed, so the setting has
    // to go back before it can be destroyed.
    VariableSystem::isRemoveAd(false);
    ads.DestroyMREC();
    EXPECT_FALSE(mediation().view_shown(ads.mrecAdUnitId));
}

// The level's panels that show a medium rectangle, each open under the no-coin popup.
template <typename Form>
void open_panel(Ref<Form>& slot) {
    // The form sits alone on a new object and is marked open by hand, as nothing here runs its own
    // opening.
    slot = Ref<Form>(Object::create("Panel").add<Form>());
    slot->isOpened = true;
}

TEST_F(AdsTest, TheNoCoinPopupClosedOverALevelPanelLeavesThatPanelsMediumRectangle) {
    HX_Ads& ads = adapter();
    // The panel text only names the case in a failure message; open puts that panel into the
    // level, and keeps says whether the rectangle outlives the popup's closing.
    struct Case {
        const char* panel;
        std::function<void(GamePlay&)> open;
        bool keeps;
    };
    const std::vector<Case> cases{
        {"booster shop", [](GamePlay& play) { open_panel(play.formBoosterShop); }, true},
        {"one-booster shop", [](GamePlay& play) { open_panel(play.formUIBoosterShop); }, true},
        {"out-of-moves offer", [](GamePlay& play) { open_panel(play.formPreGameOver); }, true},
        {"more-balls offer", [](GamePlay& play) { play.popupMoreBall = Ref<Object>(Object::create("MoreBall")); },
         true},
        {"none", [](GamePlay&) {}, false},
    };
    for (const Case& c : cases) {
        Object& level = Object::create("GamePlay");
        GamePlay::Instance = level.add<GamePlay>();
        c.open(*GamePlay::Instance);
        ads.ShowMRec();
        ASSERT_TRUE(mediation().view_shown(ads.mrecAdUnitId)) << c.panel;
        auto& noCoin = Object::create("FormPopupNoCoin").add<FormPopupNoCoin>();
        noCoin.Open();
        noCoin.Close();
        EXPECT_EQ(mediation().view_shown(ads.mrecAdUnitId), c.keeps) << c.panel;
        // Where the rectangle was kept it is still up. Left there, it would satisfy the next
        // case's first check without having been shown again.
        ads.DestroyMREC();
        // The static reference is let go before the level it refers to is destroyed.
        GamePlay::Instance.reset();
        Object::destroy(level);
        Object::destroy(noCoin.object());
        run(0.1f);
    }
}

TEST_F(AdsTest, TheBannerHidesAlsoWhileAdvertsAreRemovedAndShowsOnlyWithout) {
    HX_Ads& ads = adapter();
    EXPECT_TRUE(mediation().view_shown(ads.bannerAdUnitId));
    VariableSystem::IsSubcriptionRemoveAds(true);
    // Hiding comes first because the banner is already up: the hide has to work with adverts
    // removed, and the show after it must then change nothing.
    ads.HideBanner();
    ads.ShowBanner();
    EXPECT_FALSE(mediation().view_shown(ads.bannerAdUnitId));
}

TEST(DeviceInfoRule, WeakByMemoryAndListedModel) {
    struct Case {
        const char* model;
        int memory;
        bool weak;
    };
    // There are two limits. Below 2048 MB every model here is weak, as 2047 and 1000 show; a
    // listed model is weak up to 3071 but not at 3072. The listed name may stand inside a longer
    // text, but its case counts, so "redmi 9a" at 2500 is not weak.
    const Case cases[] = {
        {"Pixel", 2047, true},     {"Pixel", 2048, false},     {"xx Redmi 9A yy", 3071, true},
        {"redmi 9a", 2500, false}, {"vivo 1906", 3072, false}, {"V2026", 1000, true},
    };
    // The facts are shared by the whole process, so they are saved here and put back after the
    // last row.
    const DeviceFacts saved = Device::facts();
    for (const Case& c : cases) {
        DeviceFacts facts = saved;
        facts.model = c.model;
        facts.memory_mb = c.memory;
        Device::set_facts(facts);
        EXPECT_EQ(DeviceInfo::IsWeakDevice(), c.weak) << c.model << " " << c.memory;
    }
    Device::set_facts(saved);
}

TEST_F(AdsTest, OnAWeakDeviceNoAppOpenAdvertShowsFromEitherNetwork) {
    DeviceFacts facts = Device::facts();
    // Below the 2048 limit, so the device is weak whatever its model.
    facts.memory_mb = 1024;
    Device::set_facts(facts);
    HX_Ads& ads = adapter();
    ads.ShowAdIfReady();
    AppOpenAdManager::Instance->ShowAdIfAvailable();
    run(0.2f);
    EXPECT_FALSE(mediation().showing());
    EXPECT_FALSE(sandbox::test_fallback_adverts()->showing());
    ads.ShowInterstitial();  // other formats still work
    run(0.1f);
    EXPECT_EQ(mediation().showing(), AdFormat::Interstitial);
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST_F(AdsTest, TheSecondNetworkWalksItsThreeTiersOnceAndStartsAgainAtTheFirst) {
    sandbox::set_advert_fill(sandbox::AdvertFill::None);
    adapter();
    AppOpenAdManager& second = *AppOpenAdManager::Instance;
    // The index is back at the first tier after a walk in which all three failed, so the next load
    // starts from there.
    EXPECT_EQ(second.tierIndex, 1);
    EXPECT_EQ(second.tier_inter_index, 1);
    EXPECT_FALSE(second.appOpenAd);
    int tier_loads = 0;
    for (const auto& line : logged()) tier_loads += line.find("Start request Open App Ads Tier") != std::string::npos;
    EXPECT_EQ(tier_loads % 3, 0);  // every walk goes through all three, consent's second start included
    // Zero loads would also divide by three, so this makes sure at least one walk took place.
    EXPECT_GE(tier_loads, 3);

    sandbox::set_advert_fill(sandbox::AdvertFill::All);
    second.LoadAd();
    run(0.1f);
    ASSERT_TRUE(second.appOpenAd);
    // Cleared by hand so that a flag of the first network cannot hold back the second one's
    // advert.
    HX_Ads::isShowingAOA = false;
    second.ShowAdIfAvailable();
    run(0.1f);
    EXPECT_EQ(sandbox::test_fallback_adverts()->showing(), AdFormat::AppOpen);
    sandbox::test_fallback_adverts()->close();
    run(0.2f);
    EXPECT_TRUE(AppOpenAdManager::isShowingAd);  // busy for eight seconds after it closed
    second.ShowAdIfAvailable();
    run(0.1f);
    EXPECT_FALSE(sandbox::test_fallback_adverts()->showing());
    // The close is now 8.3 seconds past, counting the two short runs before, so the eight busy
    // seconds are over.
    run(8);
    EXPECT_FALSE(AppOpenAdManager::isShowingAd);
}

}  // namespace
}  // namespace gb
