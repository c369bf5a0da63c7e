// The player's saved state across runs, by taps: a fresh store's grant, what a played level leaves behind surviving
// a relaunch and a kill, and junk in every saved text costing only that text.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "level/level_file.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

// The values that a played level changes and that the next run must find again.
struct Kept {
    nlohmann::json coin, heart, levelMax, stars, rainbow, levels;
    bool operator==(const Kept&) const = default;
};

std::string dump(const Kept& k) {
    return nlohmann::json{{"coin", k.coin},   {"heart", k.heart},     {"levelMax", k.levelMax},
                          {"stars", k.stars}, {"RainBow", k.rainbow}, {"levels", k.levels}}
        .dump();
}

// Runs of the game on one save folder, each a new process's worth of state.
struct SavedState : ::testing::Test {
    std::filesystem::path save = gb::testing::own_folder("saved-state");
    std::unique_ptr<Driver> driver;

    SavedState() { std::filesystem::remove_all(save); }
    ~SavedState() override {
        driver.reset();
        std::filesystem::remove_all(save);
    }

    void run(std::string locale = "en_US", const std::filesystem::path& folder = {}) {
        driver.reset();
        driver = std::make_unique<Driver>(Options{.save = folder.empty() ? save : folder, .locale = std::move(locale)});
    }
    nlohmann::json ok(std::string_view line) { return expect_ok(*driver, line); }
    nlohmann::json get(std::string_view key) { return ok("get " + std::string(key))["value"]; }

    Kept kept() {
        return {get("coin"),    get("heart"),         get("levelMax"), get("totalStarInGame"),
                get("RainBow"), get("Level_data_key")};
    }

    void to_map() {
        ok("launch");
        ok("wait 8.2");  // the launch cover
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        ok("wait 1");
    }

    // Level 1 from the map's pre-level popup, won by the bot, back to the map.
    void play_first_level() {
        ok("until form FormPopupPlay 5");
        ok("wait 4");
        ok("tap FormPopupPlay/play");
        ok("until scene gameNew 10");
        ok("until state Playing 20");
        ok("wait 1");
        ASSERT_EQ(ok("autoplay")["result"], "won");
        ok("until form FormPopupWin 10");
        ASSERT_TRUE(wait_for(*driver, "FormPopupWin/nothanks", 12));
        ok("tap FormPopupWin/nothanks");
        ASSERT_TRUE(wait_for(*driver, "FormPopupWin/next", 3));
        ok("tap FormPopupWin/next");
        ok("until scene MapNew 10");
        ok("wait 2");  // about a second of real time passes between writes
    }
};

TEST_F(SavedState, AFreshStoreIsGrantedOnceAndAPlayedLevelSurvivesARelaunchAndAKill) {
    run("de_DE");
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("launch");
    ok("wait 2");
    EXPECT_EQ(get("coin"), 50);
    EXPECT_EQ(get("heart"), 5);
    EXPECT_EQ(get("GameLanguage"), 5) << "the device's German";
    EXPECT_EQ(get("Lauched"), 1);
    ok("set RainBow 2");
    ok("wait 6.2");
    ok("tap MenuControl/play");
    ok("until scene MapNew 10");
    ok("wait 1");
    play_first_level();
    // A rainbow fired in a later level, which is left running.
    ok("level 25");
    ok("until state Playing 20");
    ok("wait 1");
    ok("booster RainBow");
    ok("shoot -2 3");
    ok("wait 2");  // about a second of real time passes between writes
    const Kept played = kept();
    EXPECT_EQ(played.levelMax, 25) << "the driver opens the levels up to the one it starts";
    EXPECT_EQ(played.rainbow, 1);
    EXPECT_EQ(played.levels.get<std::string>().empty(), false);
    EXPECT_TRUE(driver->all_ok());

    // A kill now: the files as they are while the game runs, with no goodbye write.
    const auto killed = gb::testing::own_folder("saved-state-killed");
    std::filesystem::remove_all(killed);
    std::filesystem::copy(save, killed, std::filesystem::copy_options::recursive);

    // A relaunch after a normal exit, on an English device: nothing is granted again and the language stays German.
    run("en_US");
    to_map();
    EXPECT_EQ(kept(), played) << dump(kept()) << " against " << dump(played);
    EXPECT_EQ(get("GameLanguage"), 5);
    EXPECT_TRUE(driver->all_ok());

    run("en_US", killed);
    to_map();
    EXPECT_EQ(kept(), played) << dump(kept()) << " against " << dump(played);
    EXPECT_EQ(get("GameLanguage"), 5);
    EXPECT_TRUE(driver->all_ok());
    driver.reset();
    std::filesystem::remove_all(killed);
}

// Every text key of the store after a played level and a map visit.
std::vector<std::string> saved_texts(const std::filesystem::path& folder) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((folder / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT key FROM prefs WHERE typeof(value) = 'text'", -1, &select, nullptr);
        while (select && sqlite3_step(select) == SQLITE_ROW)
            keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return keys;
}

TEST_F(SavedState, JunkInAnySavedTextNeitherStopsTheGameNorCostsTheCoinsAndLives) {
    run();
    ok("set LauchedPolicy 1");
    ok("set keyStory 1");
    ok("set RainBow 2");
    to_map();
    play_first_level();
    const Kept won = kept();
    driver.reset();
    const std::vector<std::string> keys = saved_texts(save);
    ASSERT_GT(keys.size(), 10u);
    const auto played = gb::testing::own_folder("saved-state-played");
    std::filesystem::remove_all(played);
    std::filesystem::copy(save, played, std::filesystem::copy_options::recursive);

    // Junk of each shape the readers parse: dates, spans, records joined by separators, lists and numbers.
    for (const char* junk : {R"("")", R"("x")", R"("-")", R"("99999999999999999999")", R"("1;;;|,,,#@")",
                             R"("31/02/2025 25:61:61")", R"("-10675199.02:48:05.4775808")", R"("ü€漢")"}) {
        SCOPED_TRACE(junk);
        // Each junk starts from the played store again.
        driver.reset();
        std::filesystem::remove_all(save);
        std::filesystem::copy(played, save, std::filesystem::copy_options::recursive);
        run();
        for (const std::string& key : keys) ok("set " + key + " " + junk);
        to_map();
        ok("wait 2");
        EXPECT_EQ(get("coin"), won.coin);
        EXPECT_EQ(get("heart"), won.heart);
        EXPECT_EQ(get("levelMax"), won.levelMax);
        EXPECT_EQ(get("RainBow"), won.rainbow);
        // The won level's successor opens its pre-level popup.
        // The second launch's login calendar, then the won level's successor by its button on the map.
        if (wait_for(*driver, "FormDailyReward/close", 3)) {
            ok("wait 0.5");
            ok("tap FormDailyReward/close");
            ok("wait 1");  // closed by a player who is not signed in, it goes on to the pre-level popup
        }
        if (!can_tap(*driver, "FormPopupPlay/play")) {
            ASSERT_TRUE(wait_for(*driver, "Map/level/2", 4)) << ok("screen").dump();
            ok("tap Map/level/2");
        }
        EXPECT_TRUE(wait_for(*driver, "FormPopupPlay/play", 4)) << ok("screen").dump();
        EXPECT_TRUE(driver->all_ok());
    }
    driver.reset();
    std::filesystem::remove_all(played);
}

}  // namespace
}  // namespace gb::drive
