// The hub's advert side: the interstitial pacing, what a finished video pays, the remote settings it reads, the
// review, the app-open conditions, and which outside addresses it fetches or opens.

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "../data/player_fixture.h"
#include "adverts_fixture.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "net/hx_fb_analytics.h"
#include "net/remote_config_manager.h"
#include "platform/net/http.h"
#include "platform/render/bitmap.h"
#include "platform/system/links.h"
#include "platform/ui/image.h"
#include "sandbox/logged_services.h"
#include "shop/legacy/older_packs.h"

namespace gb {
namespace {

// Starts each test on default remote settings and a harmless link opener. The opener, the settings
// cache and the local web replies outlive a test object, so the destructor puts them back for the
// tests that follow.
struct HubAdverts : AdvertsFixture {
    HubAdverts() {
        RemoteConfigManager::Config(RemoteConfigData{});
        // The Unix command "true" succeeds and opens nothing, so a link counts as opened without a
        // browser starting.
        Links::set_opener("true");
    }
    ~HubAdverts() override {
        RemoteConfigManager::ClearCache();
        Links::set_opener("xdg-open");
        Http::reset();
    }
    // Replaces the whole configuration: a field the change leaves alone takes its default, not the
    // value of an earlier call.
    static void remote(const std::function<void(DataRemote&)>& change) {
        RemoteConfigData config;
        change(config.data);
        RemoteConfigManager::Config(config);
    }
    // Counts over the log of the whole test so far, so a test with several rounds has to subtract
    // a count taken before each of them.
    int interstitials_shown() {
        int shown = 0;
        for (const auto& line : logged()) shown += line.find("SHOW INTER ADS") != std::string::npos;
        return shown;
    }
    bool logged_line(std::string_view text) const {
        for (const auto& line : logged())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(HubAdverts, InterstitialsStartAtTheLevelGateAndThenShowEveryStepThCall) {
    struct Case {
        int first, step, level;
        std::vector<int> shown_after_each;  // cumulative interstitials after each of the calls
    };
    // The gate includes its own level: with first 3, level 2 shows nothing and level 3 shows at
    // once. With step 3 the first call shows, the second and third are held back and the fourth
    // shows, which gives 1, 1, 1, 2.
    const Case cases[] = {
        {3, 3, 2, {0, 0, 0}},     // below the gate: nothing, and the counter stays absent
        {3, 3, 3, {1, 1, 1, 2}},  // first at once, then every third
        {3, 1, 5, {1, 2, 3}},     // a step of one shows every time
        {3, 0, 5, {1, 2, 3}},     // and so does zero
    };
    for (const Case& c : cases) {
        // The call counter is kept in the saved settings. Without erasing it a row would go on
        // from the one before, and the check that it stays absent below the gate would fail.
        Prefs::erase("StepShowAdsFull");
        remote([&](DataRemote& d) {
            d.NewFirstShowInterAds = c.first;
            d.NewStepShowInterAds = c.step;
        });
        VariableSystem::LevelMax(c.level);
        HX_Interface& h = hub();
        adapter();
        const int before = interstitials_shown();
        for (size_t i = 0; i < c.shown_after_each.size(); ++i) {
            // Calls come about 0.3 seconds apart, while the busy flag lasts two seconds after an
            // advert closes. Clearing it leaves the decision to the pacing alone.
            HX_Ads::isShowingNormalAd = false;
            h.ShowInterstitialAd();
            run(0.1f);
            // Not every call shows an advert, so there is something to close only on some of them.
            if (mediation().showing()) mediation().close();
            run(0.2f);  // the next interstitial loads
            EXPECT_EQ(interstitials_shown() - before, c.shown_after_each[i])
                << "first " << c.first << " step " << c.step << " level " << c.level << " call " << i;
        }
        if (c.level < c.first) {
            EXPECT_FALSE(Prefs::has("StepShowAdsFull"));
        }
    }
}

TEST_F(HubAdverts, TheLevelJustOpenedByAWinDoesNotCountTowardsTheGate) {
    Object& level = Object::create("Level");
    GamePlay& play = level.add<GamePlay>();
    GamePlay::Instance = play;
    // The win has already raised the highest level to 3. With this flag set that level is taken
    // off again, so the gate is not yet reached.
    play.isWinNewLevel = true;
    VariableSystem::LevelMax(3);
    adapter();
    hub().ShowInterstitialAd();
    run(0.1f);
    EXPECT_EQ(interstitials_shown(), 0);
    GamePlay::Instance.reset();
}

TEST_F(HubAdverts, EveryFifthCoinVideoInALevelPaysTheBiggerRangeAndTheCountStartsAgain) {
    Object& level = Object::create("Level");
    GamePlay::Instance = level.add<GamePlay>();
    HX_Interface& h = hub();
    for (int video = 1; video <= 6; ++video) {
        const int before = VariableSystem::Coins();
        // Id 5 is the coin reward. The callback is called directly, so the six payments need no
        // advert and no waiting.
        h.RewardId = 5;
        h.OnRewardAdcallback(true);
        const int paid = VariableSystem::Coins() - before;
        // The two ranges, 10 to 19 and 20 to 29, do not overlap, so whatever amount is drawn tells
        // which range it came from.
        if (video == 5) {
            EXPECT_GE(paid, 20) << video;
            EXPECT_LE(paid, 29) << video;
        } else {
            EXPECT_GE(paid, 10) << video;
            EXPECT_LE(paid, 19) << video;
        }
    }
    // The fifth video starts this count again and the sixth brings it to 1, while the total of
    // finished videos is never reset and stands at 6.
    EXPECT_EQ(Prefs::get_int("countShowUptoCoin"), 1);
    EXPECT_EQ(Prefs::get_int("total_reward"), 6);
    GamePlay::Instance.reset();
}

TEST_F(HubAdverts, AVideoThatDidNotFinishOrWhoseScreenIsGonePaysNothing) {
    HX_Interface& h = hub();
    const int coins = VariableSystem::Coins();
    h.RewardId = 5;
    // An unfinished video does not even move the total of finished ones, unlike the two calls
    // below, which finish but find nothing to pay.
    h.OnRewardAdcallback(false);
    EXPECT_EQ(Prefs::get_int("total_reward"), 0);
    h.OnRewardAdcallback(true);  // no level is loaded
    h.RewardId = 99;             // no such id
    h.OnRewardAdcallback(true);
    EXPECT_EQ(VariableSystem::Coins(), coins);
    EXPECT_EQ(Prefs::get_int("total_reward"), 2);  // the counter still moved
}

TEST_F(HubAdverts, TheGiftBoxVideoGivesOneOfItsThreeBoostersAndTheBoxOpensOnIt) {
    HX_Interface& h = hub();
    // Which of the three boosters comes out can differ from run to run, so the test compares their
    // sum, which must grow by exactly one.
    const auto stock = [] {
        return VariableSystem::GetBoosterNumber(BoostType::RainBow) +
               VariableSystem::GetBoosterNumber(BoostType::Dragon) +
               VariableSystem::GetBoosterNumber(BoostType::ThreeBallShow);
    };
    const int before = stock();
    h.RewardId = 4;
    h.OnRewardAdcallback(true);  // no box in the scene: nothing
    EXPECT_EQ(stock(), before);

    Object& box = Object::create("Gift_Box");
    auto& gift = box.add<Gift>();
    gift.btn_get = Ref<Object>(Object::create("Get", &box));
    gift.btn_ok = Ref<Object>(Object::create("Ok", &box));
    // The Ok button starts hidden and the Get button shown, so the last two checks see both of
    // them change over.
    gift.btn_ok->set_active(false);
    h.OnRewardAdcallback(true);
    EXPECT_EQ(stock(), before + 1);
    EXPECT_FALSE(gift.btn_get->active_self());
    EXPECT_TRUE(gift.btn_ok->active_self());
}

TEST_F(HubAdverts, ThePlayersWatchingGoesThroughTheStandInAndPaysOnlyAfterTheEnd) {
    Object& level = Object::create("Level");
    GamePlay::Instance = level.add<GamePlay>();
    adapter();
    HX_Interface& h = hub();
    const int coins = VariableSystem::Coins();
    h.ShowVideoAd(5);
    // One second falls short of the reward point, so closing now ends the video unpaid; the second
    // video below runs past that point.
    run(1);
    mediation().close();
    run(0.2f);
    EXPECT_EQ(VariableSystem::Coins(), coins);
    h.ShowVideoAd(5);
    run(sandbox::TestAdverts::kRewardSeconds + 0.2f);
    mediation().close();
    run(0.2f);
    // The amount is drawn from a range, so only an increase can be checked.
    EXPECT_GT(VariableSystem::Coins(), coins);
    GamePlay::Instance.reset();
}

TEST_F(HubAdverts, CoolDownsOfTheFreeCoinVideoComeFromTheRemoteText) {
    struct Case {
        const char* text;
        int standard, free, paid;
    };
    // The parts are read by position. A missing part keeps its default, as the 30 after "15-5",
    // and an empty text leaves 10, 5 and 30. A part that is there but is no number gives 0, as "x"
    // does.
    const Case cases[] = {{"10-5-30", 10, 5, 30}, {"15-5", 15, 5, 30}, {"x-7-8", 0, 7, 8}, {"", 10, 5, 30}};
    for (const Case& c : cases) {
        remote([&](DataRemote& d) { d.TimeWatchVideoFreeCoin = c.text; });
        // A new hub for each row, so that a default seen in a later row cannot be a value left
        // from an earlier one.
        HX_Interface h;
        h.DoneRemoteSettings();
        EXPECT_EQ(h.timeWatchVideoDefault, c.standard) << c.text;
        EXPECT_EQ(h.timeWatchVideoFree, c.free) << c.text;
        EXPECT_EQ(h.timeWatchVideoPaid, c.paid) << c.text;
    }
}

TEST_F(HubAdverts, ThePromotedGamesPackageIsTheLinksIdPart) {
    remote([](DataRemote& d) {
        // Set before the hub is made, because the test reads the parts right after that. The
        // package is what follows "id=", here com.example.reef.
        d.adr_linkPush = "market://details?id=com.example.reef";
        d.adr_namePush = "Reef";
    });
    HX_Interface& h = hub();
    EXPECT_EQ(h.packagePush, "com.example.reef");
    EXPECT_EQ(h.nameGame, "Reef");
    EXPECT_FALSE(HX_Interface::CheckDownloadedGame());
    h.OnDownloadedGame();
    EXPECT_TRUE(HX_Interface::CheckDownloadedGame());
}

TEST_F(HubAdverts, TheReviewFlowIsUsedOnceARunAndBlocksAppOpenAdvertsForFiveSeconds) {
    adapter();
    HX_Interface& h = hub();
    ASSERT_TRUE(h.hasReviewInfo);
    h.RateInApp();
    run(0.2f);
    EXPECT_EQ(review->launched(), 1);
    EXPECT_TRUE(h.isRateProcessing);
    // Cleared so that the launch state cannot be what holds the advert back, which leaves the
    // running review as the reason.
    h.isJustLaunch = false;
    h.ShowAppOpenAd();
    run(0.3f);
    EXPECT_FALSE(mediation().showing());
    // Together with the 0.2 and 0.3 before it, this is 5.5 seconds after the review began, past
    // the five it blocks for.
    run(5);
    EXPECT_FALSE(h.isRateProcessing);
    h.RateInApp();  // no flow left: the store page instead
    run(0.2f);
    // Still 1: the second request did not start the review flow again.
    EXPECT_EQ(review->launched(), 1);
    EXPECT_TRUE(logged_line("RATE IN STORE"));
}

// The store page of the rating's fallback and the update prompt is a setting an operator fills in: left blank, the
// prompt closes on a logged line and nothing is opened.
TEST_F(HubAdverts, TheStorePageOpensOnlyWhenItIsSet) {
    struct Case {
        const char* page;
        bool opened;
    };
    // The order matters. The log covers the whole test, so the blank page must come last; first in
    // the list, its line would still be found when the set page is checked for having none.
    for (Case c : {Case{"https://store.example/glintbay", true}, Case{"", false}}) {
        VariableSystem::linkGame = c.page;
        EXPECT_EQ(HX_Interface::OpenStorePage(), c.opened) << c.page;
        EXPECT_EQ(logged_line("no store page is set"), !c.opened) << c.page;
    }
    VariableSystem::linkGame.clear();
}

TEST_F(HubAdverts, AppOpenAdvertsWaitForAPurchaseToEnd) {
    adapter();
    HX_Interface& h = hub();
    h.isOnPurchase = true;
    h.ShowAppOpenAd();
    run(0.3f);
    EXPECT_FALSE(mediation().showing());
    h.isOnPurchase = false;
    // The same call now succeeds, which shows that an advert was ready and that the purchase flag
    // alone held back the first one.
    h.ShowAppOpenAd();
    run(0.3f);
    EXPECT_EQ(mediation().showing(), AdFormat::AppOpen);
}

TEST(HubLinks, OnlyWebAddressesAreFetchedAndOnlyTheyAndStoreLinksOpened) {
    struct Case {
        const char* link;
        bool fetch, open;
    };
    // The scheme is matched whatever its case. A store link may be opened but not fetched, and a
    // space or a line break inside refuses an address whose scheme is otherwise accepted.
    const Case cases[] = {
        {"https://example.org/icon.png", true, true},
        {"HTTP://example.org/x", true, true},
        {"market://details?id=com.example", false, true},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"https://example.org/a b", false, false},
        {"https://example.org/a\n--x", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HX_Interface::IsFetchableAddress(c.link), c.fetch) << c.link;
        EXPECT_EQ(HX_Interface::IsOpenableLink(c.link), c.open) << c.link;
    }
}

TEST_F(HubAdverts, AGameBeyondTheIconCachesEndShowsItsIconWithoutKeepingIt) {
    // The process id in the name keeps test runs going at the same time from using each other's
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("hub_icon_test-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(Bitmap::filled({8, 8}, Color::white()).save_png(file));
    std::ifstream in(file, std::ios::binary);
    // The empty braces stand for the end-of-stream iterator, so the whole file is read into memory
    // and can be removed right after.
    const std::string png((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    // The reply keeps its own copy of the bytes, since it is asked for them in later frames.
    Http::serve_locally("icons.localhost", [png](const HttpRequest&) { return HttpReply{.status = 200, .text = png}; });

    HX_Interface& h = hub();
    h.iconList.assign(2, nullptr);
    h.linkApp = {"https://example.org/game"};
    h.linkIcon = {"https://icons.localhost/a.png"};
    Object& holder = Object::create("Icon");
    Image& image = holder.add<Image>();
    // Only one game: index 0, inside the cache.
    h.GeneralIcon(Ref<Image>(&image));
    run(0.2f);
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(h.iconList[0], image.sprite);

    image.sprite = nullptr;
    // With no slots at all, even index 0 lies outside the cache.
    h.iconList.clear();
    h.GeneralIcon(Ref<Image>(&image));
    run(0.2f);
    EXPECT_FALSE(image.sprite);  // an empty cache shows nothing, as before

    h.iconList.assign(1, nullptr);  // a cache shorter than the list
    // The first entry is blank, so an icon can only come from index 1, which lies past the end of
    // the one-slot cache.
    h.linkApp = {"", "https://example.org/other"};
    h.linkIcon = {"", "https://icons.localhost/b.png"};
    // A try may pick the blank entry and show nothing, so the request is repeated up to twenty
    // times and stops at the first icon.
    for (int i = 0; i < 20 && !image.sprite; ++i) {
        h.GeneralIcon(Ref<Image>(&image));
        run(0.1f);
    }
    EXPECT_TRUE(image.sprite);
    // The icon was shown without the cache growing to hold it, and without it being put into the
    // slot of another game.
    EXPECT_EQ(h.iconList.size(), 1u);
    EXPECT_FALSE(h.iconList[0]);
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST_F(HubAdverts, LaunchAndMenuStartCountsSendTheirListedEvents) {
    // The hub adds one to the saved count when it starts, so 4 becomes session 5, one that has an
    // event of its own.
    Prefs::set_int("total_Session", 4);
    Object::create("Analytics").add<HX_FB_Analytics>().isActive = true;
    auto analytics = std::make_shared<testing::RecordedAnalytics>();
    // The attribution service is installed again beside the recording analytics, so that the
    // session events still reach the outbox read below.
    auto attribution = sandbox::logged_services().attribution;
    Services::install({.analytics = analytics, .attribution = attribution});
    // Empties the outbox, so that events sent during the set-up do not count in the exact list at
    // the end.
    sandbox::take_outbox();
    HX_Interface& h = hub();
    EXPECT_EQ(h.Session, 5);
    EXPECT_THAT(analytics->events, ::testing::Contains("ad_Session5"));
    // Starts 1 to 5 and 10 send an event; 6 to 9 and 11 do not. The eleventh call shows that
    // sending does not simply resume from ten on.
    for (int i = 0; i < 11; ++i) HX_Interface::LogSessionStart();
    std::vector<std::string> sent;
    for (const auto& e : sandbox::take_outbox().events) sent.push_back(e["name"]);
    EXPECT_THAT(sent, ::testing::ElementsAre("af_session_start_1", "af_session_start_2", "af_session_start_3",
                                             "af_session_start_4", "af_session_start_5", "af_session_start_10"));
}

}  // namespace
}  // namespace gb
