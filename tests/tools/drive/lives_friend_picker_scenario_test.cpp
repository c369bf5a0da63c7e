// The lives popup's friend picker by taps, signed in with one friend: the popup's ask button opens it to ask for
// hearts, the heart messages' send button opens it through the popup to send them, and each closes once used.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../platform/net/loopback_server.h"
#include "drive/driver.h"
#include "sandbox/game_server_host.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* kPlayer = "3000000000000011";
constexpr const char* kFriend = "3000000000000012";

constexpr const char* kArrivalButtons[] = {"Result_Pop/get",        "FormDailyReward/claim", "FormDailyReward/close",
                                           "FormPopupPlay/close",   "UIPack/close",          "FormPackSpecial/close",
                                           "FormLeaderboard/close", "UIShareLink/close",     "FormFreeCoin/close"};

struct LivesFriendPicker : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("lives-picker-" + std::to_string(::getpid()));
    std::unique_ptr<sandbox::GameServerHost> game = std::make_unique<sandbox::GameServerHost>(root / "server.json");
    testing::LoopbackServer server{[this](const HttpRequest& request) { return game->answer(request); }};
    std::unique_ptr<Driver> driver;

    LivesFriendPicker() {
        fs::remove_all(root);
        fs::create_directories(root);
        server.start();
        const json settings = {
            {"game_server", {{"host", server.address()}}},
            {"social_standin",
             {{"player_id", kPlayer}, {"player_name", "Ana"}, {"friends", std::string(kFriend) + ":Ben"}}}};
        std::ofstream(root / "settings.json") << settings.dump();
        driver = std::make_unique<Driver>(Options{.save = root, .now = "2025-03-10T08:00:00"});
    }
    ~LivesFriendPicker() override {
        driver.reset();
        fs::remove_all(root);
    }
    json ok(std::string_view line) { return expect_ok(*driver, line); }
    bool can_tap(std::string_view name) { return drive::can_tap(*driver, name); }
    // The loopback server answers in real time: give it time while the game runs ahead.
    void wait(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            ok("wait 0.1");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    bool wait_for(std::string_view name, float seconds) {
        for (float waited = 0; waited < seconds && !can_tap(name); waited += 0.1f) wait(0.1f);
        return can_tap(name);
    }
    void tap(std::string_view name, float seconds = 4) {
        ASSERT_TRUE(wait_for(name, seconds)) << name;
        wait(0.6f);
        ok("tap " + std::string(name));
    }
    void clear_arrival_until(std::string_view wanted) {
        for (int i = 0; i < 40 && !can_tap(wanted); ++i) {
            for (const char* b : kArrivalButtons)
                if (can_tap(b)) ok("tap " + std::string(b));
            wait(0.5f);
        }
        ASSERT_TRUE(can_tap(wanted)) << wanted << " " << ok("screen")["forms"].dump();
    }
};

TEST_F(LivesFriendPicker, TheAskButtonOpensItToAskAndTheMessagesSendButtonToSend) {
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set levelMax 12");
    ok("launch");
    wait(8.2f);
    ok("tap MenuControl/play");
    ok("until scene MapNew 10");
    wait(2);
    clear_arrival_until("UIMapBottom/leaderboard");
    tap("UIMapBottom/leaderboard");
    tap("FormLeaderboard/login");
    tap("LocalSocial/signin");
    wait(4);
    if (can_tap("FormLeaderboard/close")) ok("tap FormLeaderboard/close");

    // Asking, from the lives popup: the friend's row, the ask button and no send button.
    clear_arrival_until("MapTop/lives");
    tap("MapTop/lives");
    tap("FormPopupBuyLives/ask");
    ASSERT_TRUE(wait_for("UISendFriends/friend/1", 3)) << ok("screen").dump().substr(0, 800);
    EXPECT_TRUE(can_tap("UISendFriends/ask"));
    EXPECT_FALSE(can_tap("UISendFriends/send"));
    tap("UISendFriends/ask");
    wait(1);
    EXPECT_FALSE(can_tap("UISendFriends/ask")) << "the picker closes after asking";

    // Sending, from the heart messages through the lives popup.
    clear_arrival_until("Map/messages");
    tap("Map/messages");
    tap("FormMessage/send");
    ASSERT_TRUE(wait_for("UISendFriends/send", 3));
    EXPECT_FALSE(can_tap("UISendFriends/ask"));
    tap("UISendFriends/send");
    wait(1);
    EXPECT_FALSE(can_tap("UISendFriends/send")) << "the picker closes after sending";
    EXPECT_TRUE(driver->all_ok());
}

}  // namespace
}  // namespace gb::drive
