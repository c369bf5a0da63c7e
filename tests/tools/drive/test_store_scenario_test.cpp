// The test store's dialog answered by taps: a purchase started on the map is bought or cancelled in the dialog
// that says nothing is charged, and a purchase bought but not reported before a kill is granted after the relaunch.

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "data/variable_system.h"
#include "drive/driver.h"
#include "shop/hx_interface.h"

namespace gb::drive {
namespace {

namespace fs = std::filesystem;

struct TestStoreScenario : ::testing::Test {
    fs::path save = fs::temp_directory_path() / ("test-store-scenario-" + std::to_string(::getpid()));
    std::unique_ptr<Driver> driver;

    TestStoreScenario() {
        fs::remove_all(save);
        start();
    }
    ~TestStoreScenario() override {
        driver.reset();
        fs::remove_all(save);
    }
    void start() {
        driver.reset();
        driver = std::make_unique<Driver>(Options{.save = save});
    }
    nlohmann::json ok(std::string_view line) {
        auto reply = driver->execute(line);
        EXPECT_EQ(reply["ok"], true) << line << ": " << reply.dump();
        return reply;
    }
    bool can_tap(std::string_view name) {
        const auto screen = ok("screen");
        for (const auto& b : screen["buttons"])
            if (b["name"] == std::string(name)) return true;
        return false;
    }
    bool shows(std::string_view text) {
        const auto screen = ok("screen");
        for (const auto& t : screen["texts"])
            if (t["text"] == std::string(text)) return true;
        return false;
    }
    void to_map() {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set levelMax 12");
        ok("launch");
        ok("wait 8.2");  // the launch cover
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        ok("wait 1.5");
    }
    // The VIP offer's buy button, which its own screen will call.
    void buy_vip() { HX_Interface::Current->PurchaseItem(34); }
};

TEST_F(TestStoreScenario, CancelledGrantsNothingAndBoughtGrantsTheTierOnce) {
    to_map();
    const int coins = VariableSystem::Coins();
    buy_vip();
    ok("wait 0.2");
    EXPECT_TRUE(shows("Test store, nothing is charged"));
    EXPECT_TRUE(shows("VIP Member"));  // the product by its name, not its store id
    ok("tap TestStore/cancel");
    ok("wait 0.2");
    EXPECT_FALSE(can_tap("TestStore/buy"));
    EXPECT_EQ(VariableSystem::Coins(), coins);
    EXPECT_FALSE(VariableSystem::IsSubcriptionRemoveAds());

    buy_vip();
    ok("wait 0.2");
    ok("tap TestStore/buy");
    ok("wait 0.5");
    EXPECT_EQ(VariableSystem::Coins(), coins + 300);
    EXPECT_TRUE(VariableSystem::IsSubcriptionRemoveAds());
    EXPECT_TRUE(driver->all_ok());
}

TEST_F(TestStoreScenario, APurchaseKilledBeforeItsReportIsGrantedAfterTheRelaunch) {
    to_map();
    const int coins = VariableSystem::Coins();
    buy_vip();
    // Approved in the frame of the kill: the store has it, the game never heard.
    ok("service store approve");
    start();
    to_map();
    EXPECT_EQ(VariableSystem::Coins(), coins + 300);
    EXPECT_TRUE(VariableSystem::IsSubcriptionRemoveAds());
    start();
    to_map();
    EXPECT_EQ(VariableSystem::Coins(), coins + 300);
}

}  // namespace
}  // namespace gb::drive
