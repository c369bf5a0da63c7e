#pragma once
// Copies of the game, each with its own save folder, against one game server and referral service on loopback. The
// driver runs far ahead of real time and the server answers in real time, so every wait here gives the server some.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "../../platform/net/loopback_server.h"
#include "drive/driver.h"
#include "sandbox/game_server_host.h"
#include "sandbox/referral_host.h"
#include "tools/drive/scenario.h"

namespace gb::drive {

// What a player closes to have the map free: the arrival popups, then the friends' screens.
inline constexpr const char* kArrivalButtons[] = {
    "Result_Pop/get",        "FormDailyReward/claim", "FormDailyReward/close", "FormPopupPlay/close", "UIPack/close",
    "FormPackSpecial/close", "FormLeaderboard/close", "UIShareLink/close",     "FormFreeCoin/close"};
inline constexpr size_t kArrivalPopups = 6;  // the first ones, which the map opens by itself

struct LoopbackFriends : ::testing::Test {
    using json = nlohmann::json;

    std::filesystem::path root;
    std::unique_ptr<sandbox::GameServerHost> game;
    std::unique_ptr<sandbox::ReferralHost> referrals;
    testing::LoopbackServer server{[this](const HttpRequest& request) {
        return request.url.find("/api/referral/") != std::string::npos ? referrals->answer(request)
                                                                       : game->answer(request);
    }};
    std::unique_ptr<Driver> driver;

    explicit LoopbackFriends(std::string_view name)
        : root(std::filesystem::temp_directory_path() / fmt::format("{}-{}", name, ::getpid())) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        game = std::make_unique<sandbox::GameServerHost>(root / "server.json");
        referrals = std::make_unique<sandbox::ReferralHost>(root / "referrals.json");
        server.start();
    }
    ~LoopbackFriends() override {
        driver.reset();
        std::filesystem::remove_all(root);
    }

    // A copy of the game as the social player `id`, whose friends on this machine are `friends` ("id:name;...").
    // The runs follow each other on one Monday morning; minute says when this one starts.
    void run_copy(int minute, const std::string& id, const std::string& name, const std::string& friends,
                  const std::string& opened_with = {}) {
        driver.reset();
        const std::filesystem::path save = root / id;
        std::filesystem::create_directories(save);
        json settings = {{"game_server", {{"host", server.address()}}},
                         {"referral", {{"host", server.address()}}},
                         {"social_standin", {{"player_id", id}, {"player_name", name}, {"friends", friends}}}};
        if (!opened_with.empty()) settings["link_standin"] = {{"opened_with", opened_with}};
        std::ofstream(save / "settings.json") << settings.dump();
        driver = std::make_unique<Driver>(Options{.save = save, .now = fmt::format("2025-03-10T08:{:02}:00", minute)});
    }

    json ok(std::string_view line) { return expect_ok(*driver, line); }
    bool can_tap(std::string_view name) { return drive::can_tap(*driver, name); }
    // Each tenth of a second of the game gives the server 20 milliseconds, so that its replies beat the game's
    // five-second time-outs.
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
    // Waits for the button and for the popup around it to settle, then taps it.
    void tap(std::string_view name, float seconds = 4) {
        ASSERT_TRUE(wait_for(name, seconds)) << name;
        wait(0.6f);
        ok("tap " + std::string(name));
    }
    // From the launch to the map at level 12, optionally with that many lives.
    void to_map(int heart = -1) {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set levelMax 12");
        if (heart >= 0) ok("set heart " + std::to_string(heart));
        ok("launch");
        wait(8.2f);
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        wait(2);
    }
    // Closes what the arrival opens until the button can be tapped.
    void clear_arrival_until(std::string_view wanted) {
        for (int i = 0; i < 40 && !can_tap(wanted); ++i) {
            for (const char* b : kArrivalButtons)
                if (can_tap(b)) ok("tap " + std::string(b));
            wait(0.5f);
        }
        ASSERT_TRUE(can_tap(wanted)) << wanted << " " << ok("screen")["forms"].dump();
    }
    // Waits for the button while closing what the map's arrival opens over it meanwhile.
    bool wait_over_arrivals(std::string_view name, float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.5f) {
            if (can_tap(name)) return true;
            for (size_t i = 0; i < kArrivalPopups; ++i)
                if (can_tap(kArrivalButtons[i])) ok("tap " + std::string(kArrivalButtons[i]));
            wait(0.5f);
        }
        return can_tap(name);
    }
    // Through the leaderboard's login panel. A player the server knows has the map reloaded with that progress.
    void sign_in() {
        clear_arrival_until("UIMapBottom/leaderboard");
        tap("UIMapBottom/leaderboard");
        tap("FormLeaderboard/login");
        tap("LocalSocial/signin");
        wait(4);
        if (can_tap("FormLeaderboard/close")) ok("tap FormLeaderboard/close");
        clear_arrival_until("UIMapBottom/leaderboard");
    }
};

}  // namespace gb::drive
