#include "platform/prefs/prefs.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/prefs/store.h"
#include "platform/system/scratch_folder.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::HasSubstr;

// What the file holds now, read beside the store as another program would.
std::optional<std::string> on_disk(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> found;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_STATIC);
        if (select && sqlite3_step(select) == SQLITE_ROW)
            found = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        sqlite3_finalize(select);
    }
    sqlite3_close_v2(db);
    return found;
}

struct PrefsTest : EngineFixture {
    testing::ScratchFolder folder;
    std::filesystem::path file = folder / "prefs.db";
    PrefsTest() { Prefs::open(file); }
    ~PrefsTest() override { Prefs::close(); }
    void reopen() {
        Prefs::close();
        Prefs::open(file);
    }
};

TEST_F(PrefsTest, KindsDefaultsAndDeletionSurviveAReopen) {
    Prefs::set_int("coin", 50);
    Prefs::set_float("RestLifeTimer", 899.75f);
    Prefs::set_text("language", "English");
    Prefs::set_int("gone", 1);
    Prefs::erase("gone");
    Prefs::set_text("keySound", "");
    reopen();

    EXPECT_EQ(Prefs::get_int("coin"), 50);
    EXPECT_EQ(Prefs::get_float("RestLifeTimer"), 899.75f);
    EXPECT_EQ(Prefs::get_text("language"), "English");
    EXPECT_TRUE(Prefs::has("keySound"));
    EXPECT_EQ(Prefs::get_text("keySound", "true"), "");
    EXPECT_FALSE(Prefs::has("gone"));
    // Keys are case-sensitive, and a key of another kind reads as missing.
    EXPECT_EQ(Prefs::get_int("Coin", -1), -1);
    EXPECT_EQ(Prefs::get_int("language", 7), 7);
    EXPECT_EQ(Prefs::get_text("coin", "none"), "none");
    EXPECT_EQ(Prefs::get_float("coin", 2.5f), 2.5f);

    Prefs::erase_all();
    Prefs::set_int("Lauched", 1);
    reopen();
    EXPECT_FALSE(Prefs::has("coin"));
    EXPECT_EQ(Prefs::get_int("Lauched"), 1);
}

TEST_F(PrefsTest, ASetTouchesMemoryOnlyUntilTheFrameEnds) {
    Prefs::set_int("coin", 10);
    Prefs::flush();
    EXPECT_EQ(on_disk(file, "coin"), std::nullopt);
    frame();
    EXPECT_EQ(on_disk(file, "coin"), "10");

    // Unflushed changes go about once a second.
    run(2);
    Prefs::set_float("RestLifeTimer", 5);
    frame();
    for (int i = 0; i < 30; ++i) {
        Prefs::set_float("RestLifeTimer", 5.0f - static_cast<float>(i) * kFrame);
        frame();
    }
    const auto half_second = on_disk(file, "RestLifeTimer");
    run(1);
    EXPECT_NE(on_disk(file, "RestLifeTimer"), half_second);
    EXPECT_TRUE(on_disk(file, "RestLifeTimer"));
}

TEST_F(PrefsTest, BackgroundSceneChangeAndShutDownWrite) {
    Scenes::add("menu", [](Scene&) {});
    Scenes::add("map", [](Scene&) {});
    Scenes::load("menu");
    frame();
    frame();
    struct Case {
        const char* key;
        std::function<void()> trigger;
    };
    for (const Case& c : {Case{"background", [] { Loop::set_background(true); }},
                          Case{"scene",
                               [this] {
                                   Loop::set_background(false);
                                   Scenes::load("map");
                                   frame();
                               }},
                          Case{"exit", [] { Loop::shut_down(); }}}) {
        Prefs::set_int(c.key, 1);
        c.trigger();
        EXPECT_EQ(on_disk(file, c.key), "1") << c.key;
    }
}

TEST_F(PrefsTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    Prefs::set_int("coin", 1);
    ASSERT_TRUE(Prefs::write_now());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::set_int("coin", 2);
    Prefs::flush();
    run(2.5f);
    EXPECT_EQ(std::count_if(logged().begin(), logged().end(),
                            [](const std::string& line) { return line.find("write failed") != std::string::npos; }),
              1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    run(1.1f);
    EXPECT_EQ(on_disk(file, "coin"), "2");
    EXPECT_THAT(logged().back(), HasSubstr("written again"));
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndKept) {
    Prefs::close();
    const std::string garbage = "this is not a database, but it is the player's\n";
    std::ofstream(file, std::ios::binary) << garbage;
    Prefs::open(file);

    EXPECT_FALSE(Prefs::in_memory_only());
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("prefs.db.damaged-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
    EXPECT_THAT(logged(), ::testing::Contains(HasSubstr("damaged")));

    Prefs::set_int("coin", 3);
    reopen();
    EXPECT_EQ(Prefs::get_int("coin"), 3);
}

TEST_F(PrefsTest, AnUnopenableFileIsLeftAloneAndTheGameRunsInMemory) {
    Prefs::close();
    std::filesystem::create_directory(folder / "blocked.db");
    Prefs::open(folder / "blocked.db");
    EXPECT_TRUE(Prefs::in_memory_only());
    Prefs::set_int("coin", 4);
    EXPECT_EQ(Prefs::get_int("coin"), 4);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "blocked.db"));
    EXPECT_THAT(logged(), ::testing::Contains(HasSubstr("in memory")));
}

}  // namespace
}  // namespace gb
