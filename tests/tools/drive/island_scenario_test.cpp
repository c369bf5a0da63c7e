// The island by taps: the map's first-visit hint, the download and the guided first visit; the four producers
// built, upgraded and harvested with time away; the playground's mini games won, lost and replayed; and the
// offline popup that changes nothing.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "platform/content/resources.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevelMax = 45;
// Every booster kind a player can hold, with the lives: a mini game touches none of them but for its prize.
constexpr const char* kStocks[] = {"heart",           "ThreeBallShow",   "ShowMoreWay",    "RainBow",
                                   "Dragon",          "TenBallsBoost",   "LockDevil",      "LockDead",
                                   "LocksubHolo",     "BlueBallBoost",   "GreenBallBoost", "RedBallBoost",
                                   "YellowBallBoost", "ThreeBallsBoost", "FiveBallsBoost"};
// The four modes: the popup's row and the booster a win pays.
constexpr std::pair<const char*, const char*> kModes[] = {
    {"godsea", "Dragon"}, {"rainbow", "RainBow"}, {"superswap", "ThreeBallShow"}, {"telescope", "ShowMoreWay"}};

// The mini games as shipped, but with one move each, which loses them.
std::filesystem::path one_move_mini_games() {
    auto folder = gb::testing::own_folder("island-one-move");
    std::filesystem::create_directories(folder / "Levels");
    for (const char* mode : {"GodSea1", "GodSea2", "GodSea3", "Rainbow1", "Rainbow2", "Rainbow3", "Rainbow4",
                             "SuperSwap1", "SuperSwap2", "SuperSwap3", "Telescope1", "Telescope2", "Telescope3"}) {
        const auto level =
            Resources::read_file(Resources::default_content_folder() / "Levels" / (std::string(mode) + ".xml"));
        std::ofstream(folder / "Levels" / (std::string(mode) + ".xml")) << with_moves(level.value_or(""), 1);
    }
    return folder;
}

// The island's days turn at midnight: its tests start at noon, so that no run crosses one unasked.
constexpr const char* kNoon = "2025-03-10T12:00:00";

struct Island : ScenarioTest {
    explicit Island(Options options = {.now = kNoon}) : ScenarioTest(std::move(options)) {}

    void player(int stars) {
        std::string levels;
        for (int level = 1; level < kLevelMax; ++level) levels += std::to_string(level) + "-500-3-1,";
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set RateGame 1");
        ok("set KeyShowFirstWorld5 \"true\"");
        ok("set levelMax " + std::to_string(kLevelMax));
        ok("set Level_data_key \"" + levels + "\"");
        ok("set totalStarInGame " + std::to_string(stars));
    }
    // A player who has been on the island before.
    void visited(int stars) {
        player(stars);
        ok("set YourIslandFirstOpen 1");
        ok("set YourIslandAddressableFirstLoaded 1");
        ok("set TutorialInslandTalk 1");
        ok("set TutorialUpgradeLightHouse 1");
        ok("set TutorialGetBenefitLightHouse 1");
    }
    void to_map() {
        ok("launch");
        ok("wait 8.2");
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
    }
    void to_island() {
        to_map();
        to_island_again();
    }
    void to_island_again() {
        ok("wait 2");
        for (int i = 0; i < 6 && !can_tap("UIMapBottom/island"); ++i) close_one();
        ASSERT_TRUE(wait_for("UIMapBottom/island", 5));
        ok("tap UIMapBottom/island");
        ok("until scene YourIsland 10");
        ok("wait 1.5");
    }
    // Closes whichever of the map's arrival popups is on top.
    void close_one() {
        const auto screen = ok("screen");
        for (const auto& b : screen["buttons"]) {
            const std::string name = b["name"];
            if (name.ends_with("/close") && !name.starts_with("Map") && !name.starts_with("UITutorialYourIsland")) {
                ok("tap " + name);
                break;
            }
        }
        ok("wait 0.8");
    }
    int get(const std::string& key) {
        const auto value = ok("get " + key)["value"];
        return value.is_number() ? value.get<int>() : 0;
    }
    std::map<std::string, int> stocks() {
        std::map<std::string, int> all;
        for (const char* key : kStocks) all[key] = get(key);
        return all;
    }
    // The island is wider than the screen: a button beyond its edge is dragged into view first.
    void tap_on_island(const std::string& name) {
        for (float dx : {0.0f, -300.0f, 600.0f}) {
            if (dx != 0) {
                ok("press 360 1230");
                ok(fmt::format("move {} 1230", 360 + dx / 2));
                ok(fmt::format("move {} 1230", 360 + dx));
                ok("release");
                ok("wait 1");
            }
            if (can_tap(name)) {
                ok("tap " + name);
                return;
            }
        }
        ADD_FAILURE() << "no way to " << name;
    }
    void tap_when(const std::string& name, float seconds = 4) {
        ASSERT_TRUE(wait_for(name, seconds)) << name;
        ok("tap " + name);
    }
};

TEST_F(Island, TheHintTheDownloadAndTheFirstVisitLeadThroughTheLighthouse) {
    player(60);
    to_map();
    tap_when("UITutorialYourIsland/unlock", 6);
    ok("wait 1.5");  // the padlock springs open
    EXPECT_EQ(get("YourIslandFirstOpen"), 1);
    tap_when("UIMapBottom/island");
    ASSERT_TRUE(ok("until form UIYourIslandLoadData 3")["ok"]);
    ok("until scene YourIsland 20");
    EXPECT_EQ(get("YourIslandAddressableFirstLoaded"), 1);
    // The guide's three opening lines, then the lighthouse.
    for (int line = 0; line < 3; ++line) tap_when("UITutYourInslandTalk/Talk/next", 8);
    ok("wait 1.5");  // the camera glides to the lighthouse
    tap_when("YourIsland/Lighthouse/upgrade");
    ok("wait 0.5");
    EXPECT_EQ(get("LightHouseLevel"), 1);
    EXPECT_EQ(get("totalStarInGame"), 10);
    EXPECT_EQ(get("TutorialInslandTalk"), 1);
    // Its first coins come in a few seconds and are harvested.
    ok("wait 6");
    const int coins = get("coin");
    tap_when("YourIsland/Lighthouse/harvest");
    ok("wait 0.5");
    EXPECT_GT(get("coin"), coins);
    tap_when("UITutYourInslandTalk/Main/next", 6);
    tap_when("UITutYourInslandTalk/Tour/next", 6);  // after the tour's line, which advances by itself
    ok("wait 3");
    tap_when("YourIsland/back", 6);
    ok("until scene MapNew 10");
    EXPECT_TRUE(driver.all_ok());
}

// Between the loading cover lifting and the guide opening, a press on the lighthouse builds nothing: the guide
// would otherwise wait for a step the player can no longer afford.
TEST_F(Island, PressesOnTheBuildingsWaitForTheGuideAboutToOpen) {
    player(60);
    ok("set YourIslandFirstOpen 1");
    ok("set YourIslandAddressableFirstLoaded 1");
    to_map();
    ok("wait 2");
    for (int i = 0; i < 6 && !can_tap("UIMapBottom/island"); ++i) close_one();
    tap_when("UIMapBottom/island", 5);
    ok("until scene YourIsland 10");
    ASSERT_TRUE(wait_for("YourIsland/Lighthouse/upgrade", 1.4f)) << "the cover lifts before the guide opens";
    ok("tap YourIsland/Lighthouse/upgrade");
    ok("wait 0.5");
    EXPECT_EQ(get("LightHouseLevel"), 0);
    EXPECT_EQ(get("totalStarInGame"), 60);
    tap_when("UITutYourInslandTalk/Talk/next", 4);
    EXPECT_TRUE(driver.all_ok());
}

// The guide's opening lines dim the whole island, and the buildings' buttons beyond the screen's edge are out of
// reach too: a lighthouse built there would leave the guide asking for a build that nothing can make.
TEST_F(Island, TheGuidesOpeningLinesLeaveOnlyTheirOwnButtonToTap) {
    player(60);
    ok("set YourIslandFirstOpen 1");
    ok("set YourIslandAddressableFirstLoaded 1");
    to_island();
    for (int line = 0; line < 3; ++line) {
        ASSERT_TRUE(wait_for("UITutYourInslandTalk/Talk/next", 8));
        const auto screen = ok("screen");
        for (const auto& b : screen["buttons"])
            EXPECT_EQ(b["name"], "UITutYourInslandTalk/Talk/next") << "line " << line;
        EXPECT_NE(driver.execute("tap YourIsland/Lighthouse/upgrade")["ok"], true) << "line " << line;
        ok("tap UITutYourInslandTalk/Talk/next");
    }
    EXPECT_EQ(get("LightHouseLevel"), 0);
    ok("wait 1.5");  // the camera glides to the lighthouse
    tap_when("YourIsland/Lighthouse/upgrade");
    ok("wait 0.5");
    EXPECT_EQ(get("LightHouseLevel"), 1);
    EXPECT_EQ(get("TutorialInslandTalk"), 1) << "the guide went on from the build";
}

// The download's cancel keeps the player on the map, though the pictures come in; keeping on enters the island. There
// the mini-game popup closes by its cross, and the sea-god mode offers the VIP tier to a free player.
TEST_F(Island, TheDownloadAndTheMiniGamePopupAreLeftByTheirOwnButtons) {
    visited(0);
    ok("set PlayGroundLevel 1");
    ok("unset YourIslandAddressableFirstLoaded");
    to_map();
    ok("wait 2");
    for (int i = 0; i < 6 && !can_tap("UIMapBottom/island"); ++i) close_one();
    tap_when("UIMapBottom/island");
    ok("wait 0.5");  // every picture is in, and the island is a second away
    tap_when("UIYourIslandLoadData/close", 2);
    tap_when("UIYourIslandLoadData/stop", 2);
    ok("wait 3");
    EXPECT_EQ(ok("screen")["scene"], "MapNew");
    EXPECT_FALSE(can_tap("UIYourIslandLoadData/close"));
    EXPECT_EQ(get("YourIslandAddressableFirstLoaded"), 1) << "the pictures came in all the same";
    ok("unset YourIslandAddressableFirstLoaded");
    tap_when("UIMapBottom/island");
    tap_when("UIYourIslandLoadData/close", 2);
    tap_when("UIYourIslandLoadData/keep", 2);
    ok("until scene YourIsland 6");
    ok("wait 1.5");
    tap_when("YourIsland/Playground/play");
    ok("wait 0.6");
    tap_when("UIPlayGround/close");
    ok("wait 0.8");
    EXPECT_FALSE(can_tap("UIPlayGround/rainbow/play"));
    tap_when("YourIsland/Playground/play");
    tap_when("UIPlayGround/godsea/play");
    ASSERT_TRUE(ok("until form UISubcription 3")["ok"]);
    EXPECT_FALSE(can_tap("UIPlayGround/rainbow/play"));
    EXPECT_EQ(ok("get MiniGameMod")["value"], "None");
    EXPECT_TRUE(driver.all_ok());
}

// The back key closes the popup on top, one at a time, and then leaves the island for the map.
TEST_F(Island, TheBackKeyClosesThePopupOnTopAndThenLeavesForTheMap) {
    visited(0);
    ok("set PlayGroundLevel 1");
    to_island();
    const auto open = [this](const char* form) {
        const auto forms = ok("screen")["forms"];
        return std::count(forms.begin(), forms.end(), form) > 0;
    };
    tap_when("YourIsland/Playground/play");
    tap_when("UIPlayGround/rainbow/info");
    ASSERT_TRUE(ok("until form UIPlayGroundInformation 3")["ok"]);
    ok("wait 0.6");
    ok("key Escape");
    ok("wait 0.8");
    EXPECT_FALSE(open("UIPlayGroundInformation"));
    EXPECT_TRUE(open("UIPlayGround")) << "only the popup on top closes";
    ok("key Escape");
    ok("wait 0.8");
    EXPECT_FALSE(open("UIPlayGround"));
    EXPECT_EQ(ok("screen")["scene"], "YourIsland");
    ok("key Escape");
    EXPECT_TRUE(ok("until scene MapNew 5")["ok"]);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Island, TheProducersAreBuiltUpgradedAndHarvestedWithTimeAway) {
    visited(3000);
    to_island();
    ok("wheel -1");
    for (const char* building : {"Lighthouse", "Goldmine", "Forest", "Castle"}) {
        for (int step = 0; step < 2; ++step) {
            const std::string upgrade = std::string("YourIsland/") + building + "/upgrade";
            ASSERT_TRUE(wait_for(upgrade, 3)) << upgrade;
            ok("tap " + upgrade);
            ok("wait 0.6");
        }
    }
    EXPECT_EQ(get("LightHouseLevel"), 2);
    EXPECT_EQ(get("GoldmineLevel"), 2);
    EXPECT_EQ(get("ForestLevel"), 2);
    EXPECT_EQ(get("CastleLevel"), 2);
    // 65 minutes away: each storage gains one amount of the new level for every period that ended since the first
    // began (30 minutes for the lighthouse's and the gold mine's coins, 35 the forest's, 40 the castle's), and the
    // hours-long ones nothing yet.
    ok("tap YourIsland/back");
    ok("until scene MapNew 10");
    ok("away 3900");
    ok("wait 2");
    to_island_again();
    const std::pair<const char*, int> caughtUp[] = {{"GoldGoldmine", 2 * 25},   {"GoldLighthouse", 2 * 15},
                                                    {"GoldForest", 15},         {"GoldCastle", 15},
                                                    {"TelescopeLighthouse", 0}, {"UnlimitedTimeCastle", 0}};
    for (const auto& [key, amount] : caughtUp) EXPECT_EQ(get(key), amount) << key;
    // A day away from the island: every storage fills to its cap and waits there.
    ok("tap YourIsland/back");
    ok("until scene MapNew 10");
    ok("away 86400");
    ok("wait 2");
    to_island_again();
    EXPECT_EQ(get("GoldGoldmine"), 200);
    EXPECT_EQ(get("GoldLighthouse"), 120);
    EXPECT_EQ(get("TelescopeLighthouse"), 3);
    EXPECT_EQ(get("SuperSwapForest"), 3);
    EXPECT_EQ(get("UnlimitedTimeCastle"), 60);
    const int coins = get("coin"), telescopes = get("ShowMoreWay"), swaps = get("ThreeBallShow");
    const int lifetime = get("keyCoinsCollect");
    for (const char* building : {"Lighthouse", "Goldmine", "Forest", "Castle"}) {
        tap_on_island(std::string("YourIsland/") + building + "/harvest");
        ok("wait 0.4");
    }
    EXPECT_EQ(get("coin"), coins + 120 + 200 + 140 + 150);
    EXPECT_EQ(get("keyCoinsCollect"), lifetime + 120 + 200 + 140 + 150) << "the lifetime total counts the harvest";
    EXPECT_EQ(get("ShowMoreWay"), telescopes + 3);
    EXPECT_EQ(get("ThreeBallShow"), swaps + 3);
    EXPECT_EQ(get("UnlimitedTimeCastle"), 0);
    // The information of a building lists every level.
    tap_on_island("YourIsland/Forest/info");
    ASSERT_TRUE(ok("until form UIForestInformation 2")["ok"]);
    ok("wait 0.5");
    ok("tap UIForestInformation/close");
    ok("wait 0.5");
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Island, WithTheNetworkDownTheOfflinePopupShowsAndNothingChanges) {
    visited(3000);
    to_island();
    ok("service network down");
    ok("tap YourIsland/Lighthouse/upgrade");
    ASSERT_TRUE(ok("until form UIInternetDisconnect 5")["ok"]);
    EXPECT_EQ(get("LightHouseLevel"), 0);
    EXPECT_EQ(get("totalStarInGame"), 3000);
    EXPECT_TRUE(driver.all_ok());
}

// The map's island button asks for the network before anything else: without it the map stays, with its offline
// popup.
TEST_F(Island, WithTheNetworkDownTheIslandButtonKeepsThePlayerOnTheMap) {
    visited(3000);
    to_map();
    ok("wait 2");
    for (int i = 0; i < 6 && !can_tap("UIMapBottom/island"); ++i) close_one();
    ok("service network down");
    tap_when("UIMapBottom/island", 5);
    ASSERT_TRUE(ok("until form UIInternetDisconnect 5")["ok"]);
    ok("wait 2.5");
    EXPECT_EQ(ok("screen")["scene"], "MapNew");
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Island, TheVipTierBoughtOnTheIslandGrantsItsWelcomeAndTheVipRows) {
    visited(3000);
    ok("set LightHouseLevel 1");
    to_island();
    const int lifetime = get("keyCoinsCollect");
    ok("service store approve");
    tap_when("YourIsland/vip");
    ok("wait 1");  // the offer comes in
    tap_when("UISubcription/buy");
    ASSERT_TRUE(wait_for("Result_Pop/get", 6)) << ok("screen").dump().substr(0, 600);
    EXPECT_FALSE(can_tap("YourIsland/vip"));
    EXPECT_EQ(get("SubcriptionRemoveAds"), 1);
    EXPECT_EQ(get("keyCoinsCollect"), lifetime + 300) << "the welcome coins count in the lifetime total";
    // The information shows both columns, whatever the tier.
    ok("tap Result_Pop/get");
    ok("wait 1");
    tap_when("YourIsland/Lighthouse/info");
    ASSERT_TRUE(ok("until form UILighthouseInformation 2")["ok"]);
    EXPECT_TRUE(driver.all_ok());
}

struct MiniGames : Island {
    MiniGames() : Island({.content = one_move_mini_games(), .now = kNoon}) {}
};

TEST_F(MiniGames, AreStartedLostReplayedAndLeftBackToTheIsland) {
    visited(0);
    ok("set PlayGroundLevel 1");
    to_island();
    ok("sent");  // what went out before the game
    tap_when("YourIsland/Playground/play");
    tap_when("UIPlayGround/rainbow/play");
    ok("until scene gameNew 10");
    EXPECT_EQ(get("levelMax"), kLevelMax);
    ok("until state Playing 20");
    ok("wait 3");
    EXPECT_FALSE(can_tap("GamePlay/pause")) << "a mini game has no pause screen";
    const auto played = ok("autoplay");
    EXPECT_EQ(played["result"], "lost");
    ok("wait 3");  // the replay panel comes in
    const auto events = ok("sent")["events"];
    // One level event as the mini game starts and one as it is lost, as in every level.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e["name"] == "level_up"; }), 2);
    EXPECT_FALSE(can_tap("PreGameOver/replay")) << "the replay after a video stays hidden";
    tap_when("PreGameOver/replayvip", 8);
    ok("wait 1");
    EXPECT_FALSE(can_tap("TestAdvert/close")) << "no video before the replay";
    ok("until state Playing 20");
    EXPECT_EQ(ok("get MiniGameMod")["value"].get<std::string>().rfind("Rainbow", 0), 0u) << "the same mode again";
    ok("autoplay");
    ok("wait 3");
    tap_when("PreGameOver/island", 8);
    ok("until scene YourIsland 10");
    // One game spent in all, and the day's only one: the row shows it played.
    EXPECT_EQ(ok("get :Vector2:RainbowTurn")["value"], "1,1");
    EXPECT_TRUE(driver.all_ok());
}

// The ad-free tier too loses every mode and replays it at once, with no video; the turns spent come back the next
// day.
TEST_F(MiniGames, AreLostAndReplayedAtOnceByAVipPlayerAndTheirTurnsComeBackOnANewDay) {
    visited(0);
    ok("set PlayGroundLevel 2");
    ok("set SubcriptionRemoveAds 1");
    to_island();
    const auto levels = ok("get Level_data_key")["value"];
    const auto before = stocks();
    for (const auto& [row, booster] : kModes) {
        tap_when("YourIsland/Playground/play", 6);
        ok("wait 0.6");
        tap_when(std::string("UIPlayGround/") + row + "/play");
        ok("until scene gameNew 10");
        ok("until state Playing 20");
        const std::string mode = ok("get MiniGameMod")["value"];
        EXPECT_EQ(ok("autoplay")["result"], "lost") << mode;
        ok("wait 3");
        EXPECT_FALSE(can_tap("PreGameOver/replay")) << mode;
        tap_when("PreGameOver/replayvip", 8);
        ok("wait 1");
        EXPECT_FALSE(can_tap("TestAdvert/close")) << mode;
        ok("until state Playing 20");
        EXPECT_EQ(ok("get MiniGameMod")["value"], mode) << "the same variant again";
        EXPECT_EQ(ok("autoplay")["result"], "lost") << mode;
        ok("wait 3");
        tap_when("PreGameOver/island", 8);
        ok("until scene YourIsland 10");
        ok("wait 1.5");
    }
    // One turn a mode, for all the replays; level 2 allows VIP players two sea-god and swap games, four others.
    EXPECT_EQ(ok("get :Vector2:GodseaTurn")["value"], "1,2");
    EXPECT_EQ(ok("get :Vector2:RainbowTurn")["value"], "1,4");
    EXPECT_EQ(ok("get :Vector2:SuperSwapTurn")["value"], "1,2");
    EXPECT_EQ(ok("get :Vector2:TelescopeTurn")["value"], "1,4");
    EXPECT_EQ(stocks(), before);
    EXPECT_EQ(ok("get Level_data_key")["value"], levels);
    EXPECT_EQ(get("levelMax"), kLevelMax);
    // The next day on the island the games started are back to none.
    ok("tap YourIsland/back");
    ok("until scene MapNew 10");
    ok("away 86400");
    ok("wait 2");
    to_island_again();
    EXPECT_EQ(ok("get :Vector2:GodseaTurn")["value"], "0,2");
    EXPECT_EQ(ok("get :Vector2:RainbowTurn")["value"], "0,4");
    EXPECT_EQ(ok("get :Vector2:SuperSwapTurn")["value"], "0,2");
    EXPECT_EQ(ok("get :Vector2:TelescopeTurn")["value"], "0,4");
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(Island, AWonMiniGamePaysItsBoosterAndReturnsToTheIsland) {
    visited(0);
    ok("set PlayGroundLevel 1");
    to_island();
    const int swaps = get("ThreeBallShow");
    tap_when("YourIsland/Playground/play");
    tap_when("UIPlayGround/telescope/info");
    ASSERT_TRUE(ok("until form UIPlayGroundInformation 2")["ok"]);
    ok("wait 0.5");
    ok("tap UIPlayGroundInformation/close");
    ok("wait 0.5");
    const int telescopes = get("ShowMoreWay");
    tap_when("UIPlayGround/telescope/play");
    ok("until scene gameNew 10");
    ok("until state Playing 20");
    const auto played = ok("autoplay");
    ASSERT_EQ(played["result"], "won") << played.dump();
    ok("until scene YourIsland 20");
    EXPECT_EQ(get("ShowMoreWay"), telescopes + 1);
    EXPECT_EQ(get("ThreeBallShow"), swaps);
    EXPECT_TRUE(driver.all_ok());
}

// Every mode once, by a VIP player: each win pays its own booster and leaves the other stocks, the lives and level
// progress alone.
TEST_F(Island, EveryModeIsWonForItsOwnBooster) {
    visited(0);
    ok("set PlayGroundLevel 2");
    ok("set SubcriptionRemoveAds 1");
    to_island();
    const auto levels = ok("get Level_data_key")["value"];
    for (const auto& [row, booster] : kModes) {
        auto expected = stocks();
        expected[booster] += 1;
        tap_when("YourIsland/Playground/play", 6);
        ok("wait 0.6");
        tap_when(std::string("UIPlayGround/") + row + "/play");
        ok("until scene gameNew 10");
        ok("until state Playing 20");
        const auto played = ok("autoplay");
        EXPECT_EQ(played["result"], "won") << row << " " << played.dump();
        ok("until scene YourIsland 30");
        ok("wait 1.5");
        EXPECT_EQ(stocks(), expected) << row;
    }
    EXPECT_EQ(ok("get Level_data_key")["value"], levels);
    EXPECT_EQ(get("levelMax"), kLevelMax);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
