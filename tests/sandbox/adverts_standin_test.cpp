// The stand-in advert networks: which units each fill mode fills, and the placeholder's close, reward and words.

#include "sandbox/adverts_standin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/text.h"
#include "ui/localization/localization_manager.h"

namespace gb::sandbox {
namespace {

struct StandInAdverts : EngineFixture {
    StandInAdverts() { make_test_adverts(); }
    ~StandInAdverts() override { set_advert_fill(AdvertFill::Rewarded); }

    // Loads each unit on both networks and tells which came ready.
    std::vector<std::string> filled() {
        std::vector<std::string> ready;
        const AdFormat formats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen};
        for (auto& [who, network] : {std::pair{"mediation", test_adverts()}, {"second", test_fallback_adverts()}}) {
            for (AdFormat f : formats) network->load(f, "unit");
            frame();
            for (AdFormat f : formats)
                if (network->is_ready(f, "unit")) ready.push_back(std::string(who) + " " + std::string(name(f)));
        }
        return ready;
    }
};

TEST_F(StandInAdverts, EachModeFillsItsUnits) {
    set_advert_fill(AdvertFill::Rewarded);
    EXPECT_EQ(filled(), std::vector<std::string>{"mediation REWARDED"});
    // New networks before each change of mode, so that a unit made ready under the previous one
    // cannot be counted again.
    make_test_adverts();
    set_advert_fill(AdvertFill::None);
    EXPECT_TRUE(filled().empty());
    make_test_adverts();
    set_advert_fill(AdvertFill::All);
    // Five of the six units: the second network leaves its rewarded unit unfilled even here. The
    // order is that of the loops in filled(), network first and then format.
    EXPECT_EQ(filled(), (std::vector<std::string>{"mediation INTER", "mediation REWARDED", "mediation APPOPEN",
                                                  "second INTER", "second APPOPEN"}));
}

TEST_F(StandInAdverts, APlaceholderEarnsAfterItsRealTimeEvenWithTheGameClockStopped) {
    std::vector<std::string> told;
    auto ads = test_adverts();
    ads->set_events(AdFormat::Rewarded,
                    {.displayed = [&](const AdInfo&) { told.push_back("displayed"); },
                     .hidden = [&](const AdInfo&) { told.push_back("hidden"); },
                     .reward_received = [&](const AdReward&, const AdInfo&) { told.push_back("reward"); }});
    ads->load(AdFormat::Rewarded, "unit");
    frame();
    ads->show(AdFormat::Rewarded, "unit");
    EXPECT_TRUE(told.empty());  // answers come on a later frame
    frame();
    ASSERT_TRUE(Object::find("TestAdvert"));
    // A stopped game clock must not hold up the reward: the run below still has to bring it.
    Time::scale = 0;
    run(TestAdverts::kRewardSeconds + 0.1f);
    ads->close();
    frame();
    // The scale is a global, so it is put back before the checks and the frame that removes the
    // placeholder.
    Time::scale = 1;
    EXPECT_EQ(told, (std::vector<std::string>{"displayed", "reward", "hidden"}));
    frame();
    EXPECT_FALSE(Object::find("TestAdvert"));
    EXPECT_FALSE(ads->is_ready(AdFormat::Rewarded, "unit"));  // shown once, loaded again only when asked
}

TEST_F(StandInAdverts, APlaceholderSpeaksThePlayersLanguage) {
    LocalizationManager::GetOrCreate().ChooseLanguage("German");
    auto ads = test_adverts();
    ads->load(AdFormat::Rewarded, "unit");
    frame();
    ads->show(AdFormat::Rewarded, "unit");
    frame();
    auto texts = [] {
        std::vector<std::string> shown;
        // Without a placeholder the list stays empty, and the matchers below fail instead of a
        // null being followed.
        if (Ref<Object> placeholder = Object::find("TestAdvert"))
            for (const Text* text : placeholder->get_all_in_children<Text>()) shown.push_back(text->text());
        return shown;
    };
    EXPECT_THAT(texts(), ::testing::IsSupersetOf({"Video mit Belohnung", "Ersatz-Werbung: Hier gibt es kein Werbenetz",
                                                  "Belohnung in 3 s", "Schließen"}));
    // About 1.5 s are left at this point and the text says 2, so the part of a second is not cut
    // off.
    run(TestAdverts::kRewardSeconds - 1.5f);
    EXPECT_THAT(texts(), ::testing::Contains("Belohnung in 2 s"));
    // Longer than the 1.5 s left, so the countdown has given way to the earned text.
    run(2);
    EXPECT_THAT(texts(), ::testing::Contains("Belohnung erhalten"));
    ads->close();
    frame();
    // The language was chosen on the shared manager, so English is put back at the end.
    LocalizationManager::GetOrCreate().ChooseLanguage("English");
}

}  // namespace
}  // namespace gb::sandbox
