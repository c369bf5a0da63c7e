// The daily screens by taps alone: the challenge offered on the map, entered in its own scene, won there or left
// back to the map with its replay pending and then offered as the replay; the prize wheels spun after a video and
// for free; the video gifts watched. The player's own level progress stays as it was throughout.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "platform/content/resources.h"
#include "platform/prefs/prefs.h"
#include "platform/system/links.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevelMax = 34;
constexpr int kChallengeLevel = 23;  // the first band plays story level 23

// The shipped challenge table with the first band's level on story level 26 (which the bot finishes), that level's
// moves changed.
std::filesystem::path challenge_content(const char* name, int moves) {
    auto folder = gb::testing::own_folder(name);
    std::filesystem::create_directories(folder / "Levels");
    std::filesystem::create_directories(folder / "Design");
    const auto shipped = Resources::default_content_folder();
    const std::string level = Resources::read_file(shipped / "Levels" / "26.xml").value_or("");
    std::ofstream(folder / "Levels" / "26.xml") << with_moves(level, moves);
    std::string table = Resources::read_file(shipped / "Design" / "daily_challenges.json").value_or("");
    const size_t first = table.find("23");
    if (first != std::string::npos) table.replace(first, 2, "26");
    std::ofstream(folder / "Design" / "daily_challenges.json") << table;
    return folder;
}

// The shipped challenge table, whose first band plays level 23, with that level given the board of level 26 (which
// the bot finishes) and its moves changed.
std::filesystem::path own_board_content(const char* name, int moves) {
    auto folder = gb::testing::own_folder(name);
    std::filesystem::create_directories(folder / "Levels");
    const auto shipped = Resources::default_content_folder();
    const std::string level = Resources::read_file(shipped / "Levels" / "26.xml").value_or("");
    std::ofstream(folder / "Levels" / "23.xml") << with_moves(level, moves);
    return folder;
}

struct DailyScreens : ScenarioTest {
    explicit DailyScreens(Options options = {}) : ScenarioTest(std::move(options)) {}

    // A player at level 34 arriving on the map.
    void arrive() { arrive_on_map(kLevelMax); }
    void open_offer() {
        ASSERT_TRUE(wait_for("Map/dailychallenge", 3));
        ok("tap Map/dailychallenge");
        ASSERT_TRUE(wait_for("UIDailyChallenge/close", 4));
        ok("wait 1");  // it has come in
    }
    // The stand-in advert runs its course before it pays.
    void watch_advert() {
        ASSERT_TRUE(wait_for("TestAdvert/close", 5));
        ok("wait 6");
        ok("tap TestAdvert/close");
        ok("wait 1");
    }
    // The player's own level progress, which a challenge never touches.
    std::string progress() {
        return fmt::format("{} {} {}", VariableSystem::LevelMax(), VariableSystem::levelCurrent,
                           ok("get Level_data_key")["value"].dump());
    }
    // Home to the menu and back, as a player does on another day.
    void through_the_menu() {
        close_arrival_popups();
        ASSERT_TRUE(wait_for("Map/settings", 3));
        ok("tap Map/settings");
        ASSERT_TRUE(wait_for("FormSetting/home", 3));
        ok("tap FormSetting/home");
        ok("until scene menuNew 10");
        ok("wait 4");
        close_arrival_popups();
        ASSERT_TRUE(wait_for("MenuControl/play", 4));
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        ok("wait 4");
        close_arrival_popups();
    }
    // The reward popup: collected by a tap, or it collects itself.
    void collect() {
        for (const char* name : {"Result_Pop/get", "Result_Pop/ok"})
            if (wait_for(name, 6)) return void(driver.execute(std::string("tap ") + name));
    }
};

struct Challenge : DailyScreens {
    Challenge() : DailyScreens({.now = "2026-12-30T10:00:00"}) {}
};

TEST_F(Challenge, IsOfferedEnteredLeftAndThenOffersItsReplay) {
    arrive();
    // The first set-up shows the button without the offer; the offer opens and closes by taps.
    open_offer();
    ok("tap UIDailyChallenge/close");
    ok("wait 1");
    EXPECT_FALSE(can_tap("UIDailyChallenge/play"));
    open_offer();
    ok("tap UIDailyChallenge/play");
    ok("until scene DailyChallenge 10");
    ok("until state Playing 20");
    EXPECT_EQ(VariableSystem::levelCurrent, kChallengeLevel);
    // In the challenge the pause form offers no replay of the story level; home leaves it pending.
    ASSERT_TRUE(wait_for("GamePlay/pause", 3));
    ok("tap GamePlay/pause");
    ASSERT_TRUE(wait_for("FormPause/home", 2));
    EXPECT_FALSE(can_tap("FormPause/replay"));
    ok("tap FormPause/home");
    ok("until scene MapNew 15");
    ok("wait 4");
    close_arrival_popups();
    EXPECT_EQ(VariableSystem::levelCurrent, kLevelMax);
    EXPECT_EQ(VariableSystem::LevelMax(), kLevelMax);
    EXPECT_EQ(ok("get DailyChallengeX3")["value"], 1);
    // The button now offers the bought replay, after the map's short cover.
    ASSERT_TRUE(wait_for("Map/dailychallenge", 3));
    ok("tap Map/dailychallenge");
    EXPECT_TRUE(wait_for("UIDailyChallenge/replay", 4));
    ok("wait 1");
    ok("tap UIDailyChallenge/close");
    ok("wait 1");
    EXPECT_FALSE(can_tap("UIDailyChallenge/replay"));
    EXPECT_TRUE(driver.all_ok());
}

struct PlayedChallenge : DailyScreens {
    explicit PlayedChallenge(int moves) : PlayedChallenge(challenge_content("daily-played", moves)) {}
    explicit PlayedChallenge(std::filesystem::path content)
        : DailyScreens({.content = std::move(content), .now = "2026-12-31T10:00:00"}) {}
    void play() {
        open_offer();
        ok("tap UIDailyChallenge/play");
        ok("until scene DailyChallenge 10");
        ok("until state Playing 20");
        ok("wait 5");  // the partner items are set 1.5 s after the start, and the shooter is armed after them
    }
};

struct WonChallenge : PlayedChallenge {
    WonChallenge() : PlayedChallenge(90) {}
};

TEST_F(WonChallenge, PaysAndEndsTheDayAndLeavesTheLevelProgressAlone) {
    arrive();
    const std::string before = progress();
    const int coins = VariableSystem::Coins();
    play();
    EXPECT_EQ(ok("autoplay")["result"], "won");
    collect();
    ok("until scene MapNew 20");
    ok("wait 4");
    close_arrival_popups();
    EXPECT_GE(VariableSystem::Coins(), coins + 100);
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(ok("get DailyChallenge")["value"], -1);
    EXPECT_FALSE(can_tap("Map/dailychallenge")) << "won for today";
    // Later on the last day of the year it stays won; the new year's first day brings a new one.
    through_the_menu();
    EXPECT_FALSE(can_tap("Map/dailychallenge"));
    ok("away 86400");
    through_the_menu();
    EXPECT_TRUE(wait_for("Map/dailychallenge", 3));
    EXPECT_GE(ok("get DailyChallenge")["value"].get<int>(), 0);
    EXPECT_TRUE(driver.all_ok());
}

// At highest level 23 the day's challenge is the player's own next level: won as a challenge, it opens no level
// and leaves the level unbeaten.
struct NextLevelChallenge : PlayedChallenge {
    NextLevelChallenge() : PlayedChallenge(own_board_content("daily-next-level", 90)) {}
};

TEST_F(NextLevelChallenge, WonLeavesTheLevelUnbeatenAndTheNextOneClosed) {
    ok("set KeyShowFirstWorld3 \"true\"");  // the third world was shown on the way
    arrive_on_map(kChallengeLevel);
    const std::string before = progress();
    play();
    EXPECT_EQ(VariableSystem::levelCurrent, kChallengeLevel);
    EXPECT_EQ(ok("autoplay")["result"], "won");
    ok("wait 3");  // the win is recorded while the result shows
    collect();
    ok("until scene MapNew 20");
    ok("wait 4");
    close_arrival_popups();
    EXPECT_EQ(progress(), before);
    EXPECT_TRUE(driver.all_ok());
}

// Left by the pause's home, then replayed after the replay was bought: the replay pays its thrice; neither touches
// the player's own levels.
TEST_F(WonChallenge, LeftAndReplayedLeavesTheLevelProgressAlone) {
    arrive();
    const std::string before = progress();
    play();
    ok("tap GamePlay/pause");
    ASSERT_TRUE(wait_for("FormPause/home", 2));
    ok("tap FormPause/home");
    if (wait_for("FormQuit/quit", 2)) ok("tap FormQuit/quit");
    ok("until scene MapNew 15");
    ok("wait 4");
    close_arrival_popups();
    EXPECT_EQ(progress(), before);
    ok("service store approve");
    ASSERT_TRUE(wait_for("Map/dailychallenge", 3));
    ok("tap Map/dailychallenge");
    ASSERT_TRUE(wait_for("UIDailyChallenge/replay", 4));
    ok("wait 1");
    ok("tap UIDailyChallenge/replay");
    ok("until scene DailyChallenge 15");
    ok("until state Playing 20");
    ok("wait 5");
    const int coins = VariableSystem::Coins();
    EXPECT_EQ(ok("autoplay")["result"], "won");
    collect();
    ok("until scene MapNew 20");
    EXPECT_GE(VariableSystem::Coins(), coins + 300);
    EXPECT_EQ(progress(), before);
    EXPECT_TRUE(driver.all_ok());
}

// A challenge of a few moves runs out of bubbles under random shots and offers the extra bubbles.
struct ShortChallenge : PlayedChallenge, ::testing::WithParamInterface<int> {
    ShortChallenge() : PlayedChallenge(GetParam()) {}
};

TEST_P(ShortChallenge, RunsOutOfBubblesAndOffersMoreAndALossLeavesTheLevelProgressAlone) {
    arrive();
    const std::string before = progress();
    play();
    const auto played = driver.execute("autoplay casual 3");
    ASSERT_TRUE(wait_for("UINotHaveBall/five", 6)) << played.dump() << ok("board").dump().substr(0, 300);
    ok("tap UINotHaveBall/close");
    for (int step = 0; step < 10 && ok("screen")["scene"] != "MapNew"; ++step) {
        const auto screen = ok("screen");
        for (const auto& b : screen["buttons"]) {
            const std::string name = b["name"];
            if (name.ends_with("/close") || name.ends_with("/home")) {
                ok("tap " + name);
                break;
            }
        }
        ok("wait 1.5");
    }
    ok("until scene MapNew 15");
    EXPECT_EQ(progress(), before);
    EXPECT_TRUE(driver.all_ok());
}

// The first shot leaves as soon as the challenge is playing and its cannon is loaded.
TEST_F(WonChallenge, TakesAShotAsSoonAsItIsPlaying) {
    arrive();
    open_offer();
    ok("tap UIDailyChallenge/play");
    ok("until scene DailyChallenge 10");
    ok("until state Playing 20");
    float waited = 0;
    for (; waited < 3 && ok("board")["loaded"] == ""; waited += 0.1f) ok("wait 0.1");
    ASSERT_LT(waited, 3) << "the cannon is never loaded";
    ok("wait 1.2");  // the bubble rolls into the cannon
    const float moves = ok("board")["moves"];
    ok("shoot 0 3");
    ok("wait 0.5");
    EXPECT_EQ(ok("board")["moves"], moves - 1);
}

INSTANTIATE_TEST_SUITE_P(Moves, ShortChallenge, ::testing::Values(2, 3));

struct BubblesBought : PlayedChallenge {
    BubblesBought() : PlayedChallenge(2) {}
};

// Five more bubbles bought from the test store fly in and the challenge plays on.
TEST_F(BubblesBought, AddFiveMovesAndPlayOn) {
    arrive();
    play();
    driver.execute("autoplay casual 3");
    ASSERT_TRUE(wait_for("UINotHaveBall/five", 6));
    ok("service store approve");
    ok("tap UINotHaveBall/five");
    ok("until state Playing 10");
    ok("wait 3");  // the bubbles fly to the counter
    EXPECT_FALSE(can_tap("UINotHaveBall/five"));
    EXPECT_EQ(ok("board")["moves"], 5);
    EXPECT_TRUE(driver.all_ok());
}

struct WheelsAndGifts : DailyScreens {
    WheelsAndGifts() : DailyScreens({.now = "2026-12-30T10:00:00"}) {}
};

TEST_F(WheelsAndGifts, AreSpunWatchedOpenedAndClosedByTaps) {
    arrive();
    ok("tap Map/luckywheel");
    ASSERT_TRUE(wait_for("FormLuckyWheelVideo/video", 3));
    ok("wait 1");  // it has come in
    // A video spin on the video wheel.
    ok("tap FormLuckyWheelVideo/video");
    watch_advert();
    ok("wait 10");
    // The free spin on the normal wheel, which then cools down.
    ok("tap UILuckyWheel/tab/1");
    ASSERT_TRUE(wait_for("FormLuckyWheelNormal/free", 2));
    ok("tap FormLuckyWheelNormal/free");
    ok("wait 9");
    EXPECT_NE(ok("get nextspinFreeTIme")["value"], "");
    ok("wait 4");
    ok("tap UILuckyWheel/close");
    ok("wait 1.5");
    EXPECT_FALSE(can_tap("FormLuckyWheelNormal/pay"));
    // The video gifts: one video pays its coins.
    const int coins = VariableSystem::Coins();
    ok("tap Map/videogifts");
    ASSERT_TRUE(wait_for("UIWatchVideoGetGift/watch", 3));
    ok("tap UIWatchVideoGetGift/watch");
    watch_advert();
    collect();
    ok("wait 1");
    EXPECT_GE(VariableSystem::Coins(), coins + 30);
    EXPECT_EQ(ok("get VideoNumberWatched")["value"], 1);
    ok("tap UIWatchVideoGetGift/close");
    ok("wait 1");
    EXPECT_FALSE(can_tap("UIWatchVideoGetGift/watch"));
    EXPECT_TRUE(driver.all_ok());
}

// The first gift box opens by a tap once its count of videos is reached, and pays once.
TEST_F(WheelsAndGifts, TheFirstBoxOpensByATapOnceItsVideosAreWatched) {
    ok("set VideoNumberWatched 4");
    arrive();
    ok("tap Map/videogifts");
    ASSERT_TRUE(wait_for("UIWatchVideoGetGift/watch", 3));
    ok("wait 1");
    ok("tap UIWatchVideoGetGift/watch");
    watch_advert();
    collect();
    ok("wait 1.5");
    int coins = VariableSystem::Coins();
    ASSERT_TRUE(wait_for("UIWatchVideoGetGift/box/1", 2));
    ok("tap UIWatchVideoGetGift/box/1");
    collect();
    ok("wait 1");
    EXPECT_GT(VariableSystem::Coins(), coins);
    EXPECT_EQ(ok("get Box1Open")["value"], 1);
    coins = VariableSystem::Coins();
    if (can_tap("UIWatchVideoGetGift/box/1")) ok("tap UIWatchVideoGetGift/box/1");
    ok("wait 1");
    EXPECT_EQ(VariableSystem::Coins(), coins);
    ok("tap UIWatchVideoGetGift/close");
    EXPECT_TRUE(driver.all_ok());
}

// A save folder whose settings name the community page and the store page, or neither: the game's own settings leave
// them blank.
std::filesystem::path save_with_pages(bool pages) {
    auto save = gb::testing::own_folder(pages ? "free-coins-pages" : "free-coins-no-pages");
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    if (pages)
        std::ofstream(save / "settings.json") << R"({"links": {"community": "https://community.example/glintbay",
                                                              "store_page": "https://store.example/glintbay"}})";
    return save;
}

struct FreeCoins : DailyScreens, ::testing::WithParamInterface<bool> {
    FreeCoins() : DailyScreens({.save = save_with_pages(GetParam()), .now = "2026-12-30T10:00:00"}) {
        Links::set_opener("true");  // a page opened goes nowhere
    }
    ~FreeCoins() override { Links::set_opener("xdg-open"); }
    float y_of(const std::string& name) {
        const auto screen = ok("screen");
        for (const auto& b : screen["buttons"])
            if (b["name"] == name) return b["y"].get<float>();
        ADD_FAILURE() << name << " is not on the screen";
        return 0;
    }
};

// The free coins' rows: joining is remembered, sharing and recruiting lead away and back. Without a community page
// no join row is offered, without a store page no share row, and the other rows close up under the video's row.
TEST_P(FreeCoins, TheRowsDoWhatTheySay) {
    const bool pages = GetParam();
    arrive();
    ok("tap UIMapBottom/freecoins");
    ASSERT_TRUE(wait_for("FormFreeCoin/recruit", 3));
    ok("wait 1");
    if (pages) {
        ok("tap FormFreeCoin/join");
        ok("wait 1");
        EXPECT_EQ(ok("get joingr")["value"], 1);
        EXPECT_FALSE(can_tap("FormFreeCoin/join"));
        EXPECT_TRUE(can_tap("FormFreeCoin/joined"));
        ok("tap FormFreeCoin/share");
        ok("wait 1");
        EXPECT_TRUE(can_tap("FormFreeCoin/close")) << "the screen stays open";
    } else {
        EXPECT_FALSE(can_tap("FormFreeCoin/join") || can_tap("FormFreeCoin/joined"));
        EXPECT_FALSE(can_tap("FormFreeCoin/share")) << "an empty link is not offered for sharing";
        const float step = y_of("FormFreeCoin/calendar") - y_of("FormFreeCoin/video");
        EXPECT_GT(step, 100);
        EXPECT_LT(step, 200);
        EXPECT_NEAR(y_of("FormFreeCoin/recruit") - y_of("FormFreeCoin/calendar"), step, 1);
    }
    ok("tap FormFreeCoin/recruit");
    ok("wait 1.5");
    EXPECT_FALSE(can_tap("FormFreeCoin/recruit"));
    close_arrival_popups();
    EXPECT_TRUE(wait_for("UIMapBottom/freecoins", 3));
    EXPECT_TRUE(driver.all_ok());
}

INSTANTIATE_TEST_SUITE_P(Pages, FreeCoins, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Set" : "NotSet"; });

struct MissionShare : FreeCoins {};

// The day's share mission on the mission screen: its Go shares the store page, the screen stays open and the row
// offers its claim. Without a store page the row offers no Go and nothing is shared, and the other rows keep theirs.
TEST_P(MissionShare, TheGoSharesOnlyAStorePage) {
    const bool pages = GetParam();
    ok("set keyNextDaily 364");  // the driver's 30 December: today's variants below, sharing once among them
    ok("set Missiondayly_data_key \"1-0-0-0-0,2-0-0-0-0,3-0-0-0-0,4-0-0-0-0,5-0-0-0-0,6-0-0-0-0,7-0-0-0-0,\"");
    arrive();
    ASSERT_TRUE(wait_for("UIMapBottom/missions", 3));
    ok("tap UIMapBottom/missions");
    ASSERT_TRUE(wait_for("FormMission/daily/3/go", 3));
    ok("wait 1");
    EXPECT_EQ(can_tap("FormMission/daily/4/go"), pages) << "an empty link is not offered for sharing";
    if (pages) {
        ok("tap FormMission/daily/4/go");
        ok("wait 1");
        EXPECT_TRUE(can_tap("FormMission/close")) << "the screen stays open";
        EXPECT_TRUE(can_tap("FormMission/daily/4/get"));
    }
    EXPECT_EQ(DataCache::dataMissionDailyCache.at(3).Value, pages ? 1 : 0);
    EXPECT_TRUE(can_tap("FormMission/daily/3/go"));
    EXPECT_TRUE(driver.all_ok());
}

INSTANTIATE_TEST_SUITE_P(Pages, MissionShare, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Set" : "NotSet"; });

}  // namespace
}  // namespace gb::drive
