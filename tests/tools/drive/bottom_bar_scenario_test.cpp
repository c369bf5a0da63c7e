// A later player reaches the map by taps, and its bottom bar fans its buttons out, in and out again by taps on the
// menu wheel.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "platform/system/links.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct BottomBarScenario : ScenarioTest {};

TEST_F(BottomBarScenario, TheMenuWheelFansTheFeatureButtonsInAndOut) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set levelMax 12");
    ok("launch");
    ok("wait 8.2");  // the launch cover
    ok("tap MenuControl/play");
    ok("until scene MapNew 10");
    ok("wait 1.5");
    const char* features[] = {"UIMapBottom/missions", "UIMapBottom/shop", "UIMapBottom/leaderboard"};
    for (const char* feature : features) EXPECT_TRUE(can_tap(feature)) << feature;
    // The island, padlocked until its level, opens nothing yet.
    ok("tap UIMapBottom/island");
    ok("wait 1.5");
    const auto screen = ok("screen");
    EXPECT_EQ(screen["scene"], "MapNew");
    for (const char* form : {"UIYourIslandLoadData", "UIInternetDisconnect"})
        EXPECT_THAT(screen["forms"].dump(), ::testing::Not(::testing::HasSubstr(form)));
    ok("tap UIMapBottom/menu");
    ok("wait 1");
    for (const char* feature : features) EXPECT_FALSE(can_tap(feature)) << feature;
    ok("tap UIMapBottom/menu");
    ok("wait 1");
    for (const char* feature : features) EXPECT_TRUE(can_tap(feature)) << feature;
    EXPECT_TRUE(driver.all_ok());
}

// An opener that writes the link it was given to a file, for the test to read.
struct RecordedOpener {
    std::filesystem::path folder = gb::testing::own_folder("more-games-opener");
    std::filesystem::path received = folder / "received";
    RecordedOpener() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const auto script = folder / "opener";
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" > \"" << received.string() << ".part\"\nmv \""
                              << received.string() << ".part\" \"" << received.string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        Links::set_opener(script.string());
    }
    ~RecordedOpener() { Links::set_opener("xdg-open"); }
    std::string link() const {
        for (int i = 0; i < 500 && !std::filesystem::exists(received); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string line;
        std::ifstream(received) >> line;
        return line;
    }
};

// With the maker's list of other games the bar offers them, and a tap opens one of their store pages; without the
// list (the network down) there is no such button.
TEST(BottomBarMoreGames, IsOfferedWithTheListAndOpensAListedGamesStorePage) {
    for (bool online : {true, false}) {
        RecordedOpener opener;
        Driver driver{Options{}};
        for (const char* line : {"set LauchedPolicy 1", "set keyStory 1", "set levelMax 12"}) expect_ok(driver, line);
        if (!online) expect_ok(driver, "service network down");
        expect_ok(driver, "launch");
        expect_ok(driver, "wait 8.2");
        expect_ok(driver, "tap MenuControl/play");
        expect_ok(driver, "until scene MapNew 10");
        expect_ok(driver, "wait 1.5");
        ASSERT_EQ(can_tap(driver, "UIMapBottom/moregames"), online) << "online " << online;
        EXPECT_TRUE(can_tap(driver, "UIMapBottom/leaderboard"));
        if (online) {
            expect_ok(driver, "tap UIMapBottom/moregames");
            expect_ok(driver, "wait 0.5");  // the click plays out
            EXPECT_THAT(opener.link(),
                        ::testing::StartsWith("https://play.google.com/store/apps/details?id=com.velmora."));
        }
        EXPECT_TRUE(driver.all_ok());
    }
}

}  // namespace
}  // namespace gb::drive
