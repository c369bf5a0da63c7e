// sent and service network on the real game: the first start registers the device with the game server's
// stand-in, and the network can be taken down and brought back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"

namespace gb::drive {
namespace {

TEST(DriveNetwork, TheFirstStartRegistersTheDeviceInProcess) {
    Driver driver({});
    ASSERT_EQ(driver.execute("launch")["ok"], true);
    driver.execute("wait 3");
    const auto sent = driver.execute("sent");
    bool tracked = false;
    for (const auto& request : sent["requests"]) {
        if (request["url"] != "https://game-server.localhost/Glintbay/api/user/createdatatracking.php") continue;
        tracked = true;
        EXPECT_EQ(request["method"], "PUT");
        EXPECT_EQ(request["headers"]["Accept"], "text/json");
        EXPECT_THAT(request["body"].get<std::string>(), ::testing::EndsWith(R"(","Platform":"Android"})"));
    }
    EXPECT_TRUE(tracked) << sent.dump();
    EXPECT_EQ(driver.execute("get SendDataTracking")["value"], 1);
    EXPECT_TRUE(sent["events"].is_array() && sent["notifications"].is_array());
}

TEST(DriveNetwork, ServiceNetworkTakesEachModeAndRefusesOthers) {
    Driver driver({});
    for (const char* mode : {"down", "slow", "garbage", "up"})
        EXPECT_EQ(driver.execute(std::string("service network ") + mode)["ok"], true) << mode;
    EXPECT_EQ(driver.execute("service network sideways")["ok"], false);
    EXPECT_EQ(driver.execute("service network")["ok"], false);
}

// With the network down the game plays on: nothing fails and the saved state stays.
TEST(DriveNetwork, TheGameRunsOnWithTheNetworkDownOrAnsweringJunk) {
    for (const char* mode : {"down", "garbage"}) {
        SCOPED_TRACE(mode);
        Driver driver({});
        driver.execute(std::string("service network ") + mode);
        driver.execute("launch");
        driver.execute("wait 8");
        EXPECT_EQ(driver.execute("get SendDataTracking")["value"], 1);
        EXPECT_TRUE(driver.all_ok());
    }
}

}  // namespace
}  // namespace gb::drive
