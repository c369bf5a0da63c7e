/*
 * Exercises stored preferences against a real SQLite file in a scratch folder: what survives a
 * reopen, when changes reach the disk, and what happens to files that are damaged, locked or
 * cannot be opened. The fixture opens the store and closes it in its destructor, while tests close
 * and open it again in between to play further launches. Because a get can answer from memory,
 * tests of writing look at the file through a separate read-only connection. Recovery tests start
 * from a closed store whose file and last good copy hold different values, so the value read back
 * tells which of the two was opened.
 */
#include "platform/prefs/prefs.h"

#include <algorithm>
#include <fstream>
#include <functional>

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

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// What the file holds now, read beside the store as another program would.
std::optional<std::string> on_disk(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> found;
    // Opening read-only without the create flag makes a missing file fail here, so looking never
    // creates the file and the answer is nullopt.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        // The cast lets one helper read every kind: an integer 10 comes back as "10".
        sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &select, nullptr);
        // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because key
        // outlives the statement finalized below.
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_STATIC);
        // A failed prepare, for instance before the table exists, leaves select null; that and a
        // missing row both end as nullopt.
        if (select && sqlite3_step(select) == SQLITE_ROW)
            found = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The column's text belongs to the statement, so found must have copied it before this
        // call.
        sqlite3_finalize(select);
    }
    // Runs after a failed open too, since SQLite can hand out a handle that still needs closing; a
    // null handle is ignored.
    sqlite3_close_v2(db);
    return found;
}

// Members are built in declaration order, so folder must stand before file, which is made from it.
// The destructor's body closes the store while folder still exists.
struct PrefsTest : EngineFixture {
    testing::ScratchFolder folder;
    std::filesystem::path file = folder / "prefs.db";
    PrefsTest() { Prefs::open(file); }
    ~PrefsTest() override { Prefs::close(); }
    // Plays the next launch. Changes still in memory must be written by the close, since no frame
    // has to run before it.
    void reopen() {
        Prefs::close();
        Prefs::open(file);
    }
};

TEST_F(PrefsTest, KindsDefaultsAndDeletionSurviveAReopen) {
    Prefs::set_int("coin", 50);
    // 899.75 has an exact binary form, so the float can be compared for equality after its trip
    // through the file.
    Prefs::set_float("RestLifeTimer", 899.75f);
    Prefs::set_text("language", "English");
    Prefs::set_int("gone", 1);
    Prefs::erase("gone");
    Prefs::set_text("keySound", "");
    reopen();

    EXPECT_EQ(Prefs::get_int("coin"), 50);
    EXPECT_EQ(Prefs::get_float("RestLifeTimer"), 899.75f);
    EXPECT_EQ(Prefs::get_text("language"), "English");
    // An empty text is a stored value, not a missing one: has() is true and the default "true" is
    // not used.
    EXPECT_TRUE(Prefs::has("keySound"));
    EXPECT_EQ(Prefs::get_text("keySound", "true"), "");
    EXPECT_FALSE(Prefs::has("gone"));
    // Keys are case-sensitive, and a key of another kind reads as missing.
    EXPECT_EQ(Prefs::get_int("Coin", -1), -1);
    // Each default differs from what is stored, so a conversion would show: the integer 50 under
    // "coin" must not come back as 50.0 or "50".
    EXPECT_EQ(Prefs::get_int("language", 7), 7);
    EXPECT_EQ(Prefs::get_text("coin", "none"), "none");
    EXPECT_EQ(Prefs::get_float("coin", 2.5f), 2.5f);

    // The erasure and the set after it must reach the file in that order, or "Lauched" would be
    // lost with the rest.
    Prefs::erase_all();
    Prefs::set_int("Lauched", 1);
    reopen();
    EXPECT_FALSE(Prefs::has("coin"));
    EXPECT_EQ(Prefs::get_int("Lauched"), 1);
}

TEST_F(PrefsTest, ASetTouchesMemoryOnlyUntilTheFrameEnds) {
    Prefs::set_int("coin", 10);
    // A flush only asks for a write at the end of the current frame, so the file still lacks the
    // key on the next line.
    Prefs::flush();
    EXPECT_EQ(on_disk(file, "coin"), std::nullopt);
    frame();
    EXPECT_EQ(on_disk(file, "coin"), "10");

    // Unflushed changes go about once a second.
    run(2);
    Prefs::set_float("RestLifeTimer", 5);
    frame();
    // The value changes in every frame and is never flushed, so only the timed write can carry it
    // to the file.
    for (int i = 0; i < 30; ++i) {
        Prefs::set_float("RestLifeTimer", 5.0f - static_cast<float>(i) * kFrame);
        frame();
    }
    const auto half_second = on_disk(file, "RestLifeTimer");
    run(1);
    EXPECT_NE(on_disk(file, "RestLifeTimer"), half_second);
    // Needed beside the inequality above, which would also pass if the key had vanished from the
    // file.
    EXPECT_TRUE(on_disk(file, "RestLifeTimer"));
}

// Each trigger must write by itself: nothing calls flush. Every case sets its own key, so a write
// made for an earlier case cannot satisfy a later one.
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
                                   // The case before left the loop in the background, so that is
                                   // undone before the scene changes.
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
    // An exclusive transaction on a second connection locks the store out of the file, so its
    // writes fail until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::set_int("coin", 2);
    Prefs::flush();
    // Long enough for more than one failed try at about one a second, yet a single line may be
    // logged.
    run(2.5f);
    EXPECT_EQ(std::count_if(logged().begin(), logged().end(),
                            [](const std::string& line) { return line.find("write failed") != std::string::npos; }),
              1);
    // Ends the lock. The transaction changed nothing, so the file still holds 1 until the store's
    // next try writes 2.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    run(1.1f);
    EXPECT_EQ(on_disk(file, "coin"), "2");
    EXPECT_THAT(logged().back(), HasSubstr("written again"));
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndKept) {
    // The store must let go of the file before its content is replaced, or closing could write
    // over the garbage.
    Prefs::close();
    const std::string garbage = "this is not a database, but it is the player's\n";
    // The temporary stream is flushed and closed at the end of this statement, so open() sees the
    // whole text.
    std::ofstream(file, std::ios::binary) << garbage;
    Prefs::open(file);

    EXPECT_FALSE(Prefs::in_memory_only());
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("prefs.db.damaged-")) aside.push_back(entry.path());
    // Stops the test here if nothing was moved, because aside[0] is read next.
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
    EXPECT_THAT(logged(), ::testing::Contains(HasSubstr("damaged")));

    Prefs::set_int("coin", 3);
    reopen();
    EXPECT_EQ(Prefs::get_int("coin"), 3);
}

std::string file_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_text(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The files in folder whose names start with prefix.
std::vector<std::filesystem::path> named(const std::filesystem::path& folder, const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    return found;
}

// The ways a save is found damaged: overwritten, cut short, or a page of its records wiped.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
};
const Damage kDamages[] = {
    {"overwritten", [](const std::string&) { return std::string("not a database any more\n"); }},
    {"cut short", [](const std::string& text) { return text.substr(0, text.size() / 3); }},
    {"a page wiped",
     [](const std::string& text) {
         // The first 4096 bytes stay, SQLite's header among them, so the file still looks like a
         // database and the damage shows only further in. The min() makes a shorter file come back
         // unchanged instead of stepping past its end.
         std::string wiped = text;
         std::fill(wiped.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(wiped.size(), 4096)), wiped.end(),
                   '\x5a');
         return wiped;
     }},
};

// Progress of two launches: the last good copy holds the first, as the second launch found it.
struct PrefsCopyTest : PrefsTest {
    // The base has already opened the file. The reopen writes 50 and then copies the file; the
    // last close writes 70 to the file alone. Tests therefore start with the store closed, 70 in
    // the file and 50 in the copy.
    PrefsCopyTest() {
        Prefs::set_int("coin", 50);
        Prefs::set_text("Level_data_key", std::string(3000, '1'));  // records over a page
        reopen();
        Prefs::set_int("coin", 70);
        Prefs::close();
    }
    std::filesystem::path copy = PrefsStore::last_good_copy(file);
};

TEST_F(PrefsCopyTest, ADamagedFileOpensItsLastGoodCopy) {
    // The value the copy holds as each round begins. In the first round 50 is recovered and 51
    // set; the reopen writes and copies 51, then 70 goes to the file only. The second round must
    // thus find 51, never 70.
    int in_copy = 50;
    for (const Damage& damage : kDamages) {
        ASSERT_TRUE(std::filesystem::exists(copy)) << damage.name;
        const std::string damaged = damage.apply(file_text(file));
        write_text(file, damaged);
        // The log and the files set aside pile up over the rounds, so each round looks only at
        // what it added.
        const size_t logged_before = logged().size();
        const size_t aside_before = named(folder.path(), "prefs.db.damaged-").size();
        Prefs::open(file);

        EXPECT_FALSE(Prefs::in_memory_only()) << damage.name;
        EXPECT_EQ(Prefs::get_int("coin"), in_copy) << damage.name;
        EXPECT_EQ(Prefs::get_text("Level_data_key").size(), 3000u) << damage.name;
        const std::vector<std::string> lines(logged().begin() + static_cast<std::ptrdiff_t>(logged_before),
                                             logged().end());
        EXPECT_THAT(lines, Contains(HasSubstr("damaged"))) << damage.name;
        EXPECT_THAT(lines, Contains(HasSubstr("opened its last good copy"))) << damage.name;
        EXPECT_THAT(lines, Not(Contains(HasSubstr("afresh")))) << damage.name;
        const auto aside = named(folder.path(), "prefs.db.damaged-");
        ASSERT_EQ(aside.size(), aside_before + 1) << damage.name;
        // The names are not known beforehand, so one of the files must match the damaged bytes
        // exactly.
        EXPECT_TRUE(std::any_of(aside.begin(), aside.end(), [&](const auto& kept) {
            return file_text(kept) == damaged;
        })) << damage.name;

        // Play goes on from the copy and is written as usual; the next launch copies that.
        Prefs::set_int("coin", ++in_copy);
        reopen();
        EXPECT_EQ(Prefs::get_int("coin"), in_copy) << damage.name;
        // Sets file and copy apart again, as the next round needs.
        Prefs::set_int("coin", 70);
        Prefs::close();
    }
}

TEST_F(PrefsCopyTest, ADamagedFileAndADamagedCopyStartAfresh) {
    write_text(file, "not a database\n");
    // The copy keeps its beginning but loses most of its records, so it has to be found damaged as
    // well.
    write_text(copy, file_text(copy).substr(0, 2000));
    Prefs::open(file);

    EXPECT_FALSE(Prefs::in_memory_only());
    EXPECT_FALSE(Prefs::has("coin"));
    EXPECT_THAT(logged(), Contains(HasSubstr("damaged too")));
    EXPECT_THAT(logged(), Contains(HasSubstr("started afresh")));
    EXPECT_THAT(logged(), Not(Contains(HasSubstr("opened its last good copy"))));
    EXPECT_EQ(named(folder.path(), "prefs.db.damaged-").size(), 1u);
    EXPECT_EQ(named(folder.path(), "prefs.db.last-good.damaged-").size(), 1u);

    // The fresh file is the new last good copy.
    Prefs::set_int("coin", 5);
    // Closing writes 5 and opening copies it. With the file then overwritten, 5 can come only from
    // the copy.
    reopen();
    Prefs::close();
    write_text(file, "damaged again\n");
    Prefs::open(file);
    EXPECT_EQ(Prefs::get_int("coin"), 5);
}

TEST_F(PrefsTest, AnUnopenableFileIsLeftAloneAndTheGameRunsInMemory) {
    Prefs::close();
    // A directory at the path cannot be opened as a database. Unlike a damaged file it must stay
    // where it is, which the is_directory check confirms.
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
