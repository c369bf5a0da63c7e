#pragma once
// The stand-in advert networks behind the advertising adapter and the hub, every unit filled unless a test says
// otherwise, on a device strong enough for app-open adverts, with no advert-removing purchase.

#include <memory>

#include "data/variable_system.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/system/device.h"
#include "platform/testing/engine_fixture.h"
#include "sandbox/adverts_standin.h"
#include "sandbox/consent_standin.h"
#include "shop/app_open_ad_manager.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"

namespace gb {

struct AdvertsFixture : EngineFixture {
    static constexpr int kStrongMemoryMb = 8192;
    std::shared_ptr<sandbox::TestReview> review = std::make_shared<sandbox::TestReview>();
    DeviceFacts saved_facts = Device::facts();

    AdvertsFixture() {
        Prefs::erase_all();
        VariableSystem::ReloadBoosts();  // the stocks mirror the erased keys, not an earlier test's
        DeviceFacts facts = saved_facts;
        facts.memory_mb = kStrongMemoryMb;
        Device::set_facts(facts);
        sandbox::make_test_adverts();
        sandbox::set_advert_fill(sandbox::AdvertFill::All);
        Services::install({.adverts = sandbox::test_adverts(),
                           .fallback_adverts = sandbox::test_fallback_adverts(),
                           .consent = std::make_shared<sandbox::TestConsent>(),
                           .in_app_review = review});
        HX_Ads::isShowingNormalAd = HX_Ads::isShowingAOA = AppOpenAdManager::isShowingAd = false;
        VariableSystem::isRemoveAd(false);
        VariableSystem::IsSubcriptionRemoveAds(false);
        VariableSystem::LevelMax(10);
    }
    ~AdvertsFixture() override {
        Services::reset();
        sandbox::set_advert_fill(sandbox::AdvertFill::Rewarded);
        Device::set_facts(saved_facts);
    }

    // The kept advert objects as the game makes them, started and with their first units loaded.
    HX_Ads& adapter() {
        if (!HX_Ads::Current) {
            Object& kept = Object::create("Adverts");
            kept.add<HX_Ads>();
            kept.add<AppOpenAdManager>();
            run(0.2f);
        }
        return *HX_Ads::Current;
    }
    HX_Interface& hub() {
        if (!HX_Interface::Current) {
            Object::create("Hub").add<HX_Interface>();
            run(0.1f);
        }
        return *HX_Interface::Current;
    }
    static sandbox::TestAdverts& mediation() { return *sandbox::test_adverts(); }
};

}  // namespace gb
