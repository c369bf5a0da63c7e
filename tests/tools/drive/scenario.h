#pragma once
// What the driver's scenario tests share: a driver of their own, commands that must succeed, waiting for a button
// that a tap can reach, and shipped level files with their moves changed.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "drive/driver.h"
#include "platform/content/resources.h"

namespace gb::drive {

// One driver for a whole suite, which plays the fixture levels of one folder of tests/level in turn, as one player
// would. A suite starts it in its SetUpTestSuite.
struct FixtureLevelsSuite : ::testing::Test {
    static inline std::unique_ptr<Driver> shared;
    static void start(const char* folder) {
        shared = std::make_unique<Driver>(Options{.content = std::filesystem::path(GLINTBAY_TEST_LEVELS) / folder});
    }
    static void TearDownTestSuite() { shared.reset(); }
    Driver& driver = *shared;

    nlohmann::json ok(std::string_view line) {
        auto reply = driver.execute(line);
        EXPECT_EQ(reply["ok"], true) << line << ": " << reply.dump();
        return reply;
    }
};

// Runs the command and expects it to succeed; the reply either way.
inline nlohmann::json expect_ok(Driver& driver, std::string_view line) {
    auto reply = driver.execute(line);
    EXPECT_EQ(reply["ok"], true) << line << ": " << reply.dump();
    return reply;
}

// Whether a tap would reach the named button now.
inline bool can_tap(Driver& driver, std::string_view name) {
    const auto screen = expect_ok(driver, "screen");
    for (const auto& b : screen["buttons"])
        if (b["name"] == std::string(name)) return true;
    return false;
}

// Waits in steps of a tenth of a second, up to seconds, for the button to be shown and reachable.
inline bool wait_for(Driver& driver, std::string_view name, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.1f) {
        if (can_tap(driver, name)) return true;
        expect_ok(driver, "wait 0.1");
    }
    return can_tap(driver, name);
}

// A level file's text with one property's value set (a property may carry its type between its name and value).
inline std::string with_property(std::string level, const std::string& name, const std::string& value) {
    std::smatch found;
    if (!std::regex_search(level, found, std::regex("name=\"" + name + "\"[^>]*value=\"([^\"]*)\""))) return level;
    return level.replace(static_cast<size_t>(found.position(1)), static_cast<size_t>(found.length(1)), value);
}

// A level file's text with its moves set to moves.
inline std::string with_moves(std::string level, int moves) {
    return with_property(std::move(level), "LMT", std::to_string(moves));
}

// A content folder of this process holding the shipped files of `levels` with `moves` moves, for a scenario that
// plays past a level and must not hang on how tightly that level is tuned.
inline std::filesystem::path shipped_levels_with_moves(std::string_view name, std::initializer_list<int> levels,
                                                       int moves) {
    auto folder = gb::testing::own_folder(name);
    std::filesystem::create_directories(folder / "Levels");
    for (int n : levels) {
        const auto file = std::to_string(n) + ".xml";
        const auto level = Resources::read_file(Resources::default_content_folder() / "Levels" / file);
        std::ofstream(folder / "Levels" / file) << with_moves(level.value_or(""), moves);
    }
    return folder;
}

struct ScenarioTest : ::testing::Test {
    explicit ScenarioTest(Options options = {}) : driver(std::move(options)) {}

    Driver driver;

    nlohmann::json ok(std::string_view line) { return expect_ok(driver, line); }
    bool can_tap(std::string_view name) { return drive::can_tap(driver, name); }
    bool wait_for(std::string_view name, float seconds) { return drive::wait_for(driver, name, seconds); }

    // A player who has played every level below levelMax with two stars, seen the story, the fourth world and the
    // island's hint, arrives on the map and closes what the day opens there.
    void arrive_on_map(int levelMax) {
        std::string levels;
        for (int level = 1; level < levelMax; ++level) levels += std::to_string(level) + "-500-2-1,";
        for (const std::string& line :
             {std::string("set LauchedPolicy 1"), std::string("set keyStory 1"), std::string("set RateGame 1"),
              "set levelMax " + std::to_string(levelMax), std::string("set YourIslandFirstOpen 1"),
              std::string("set KeyShowFirstWorld4 \"true\""), "set Level_data_key \"" + levels + "\"",
              std::string("launch"), std::string("wait 8.2"), std::string("tap MenuControl/play"),
              std::string("until scene MapNew 10"), std::string("wait 4")})
            ok(line);
        close_arrival_popups();
    }
    // The day's calendar and offers open on arrival over the map's buttons; a player closes them first.
    void close_arrival_popups() {
        static const std::set<std::string> kMapParts{"UIMapBottom", "UILeftMap", "UIPackOnMap"};
        for (int step = 0; step < 20; ++step) {
            const auto screen = ok("screen");
            bool popup = false;
            for (const auto& form : screen["forms"]) popup = popup || !kMapParts.contains(form.get<std::string>());
            if (!popup) return;
            for (const auto& b : screen["buttons"]) {
                const std::string name = b["name"];
                if (name.ends_with("/close") && !name.starts_with("Map")) {
                    ok("tap " + name);
                    break;
                }
            }
            ok("wait 0.8");
        }
    }
};

}  // namespace gb::drive
