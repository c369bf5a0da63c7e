// What comes from outside, mutated from real samples with a seed: the hosts' replies, the remote configuration, the
// cross-promotion list, links, saved texts and files, and level files. Each must end in a logged error or in play
// as usual: never a crash, a failed callback or lost progress. GLINTBAY_FUZZ_ROUNDS multiplies the rounds (the long
// run of docs/robustness.md).

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "../level/level_file.h"
#include "drive/driver.h"
#include "net/remote_config/remote_config_json.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/store.h"
#include "robust/mutate.h"
#include "robust/random_player.h"
#include "sandbox/hosts.h"
#include "shop/cross_promotion.h"

namespace gb::robust {
namespace {

int rounds(int base) {
    const char* scale = std::getenv("GLINTBAY_FUZZ_ROUNDS");
    return base * std::max(1, scale ? std::atoi(scale) : 1);
}

std::string built(const std::string& path) {
    return Resources::read_file(Resources::default_content_folder() / path).value();
}

std::filesystem::path fresh_folder(const std::string& name) {
    auto folder = gb::testing::own_folder(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The levels played in a save's progress text ("1-500-2-1,2-...").
size_t levels_played(const std::string& progress) {
    return static_cast<size_t>(std::count(progress.begin(), progress.end(), ','));
}

struct Progress {
    int level_max = 0;
    size_t played = 0;
};

Progress progress_of(const std::filesystem::path& save) {
    drive::Driver driver({.save = save});
    return {Prefs::get_int("levelMax"), levels_played(Prefs::get_text("Level_data_key"))};
}

// Every key a save holds, read from its file.
std::vector<std::string> saved_keys(const std::filesystem::path& save) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((save / Prefs::kFileName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &select, nullptr);
        while (select && sqlite3_step(select) == SQLITE_ROW)
            keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return keys;
}

// A save at level 100 with a minute of play behind it, so that the game has written what it keeps.
std::filesystem::path played_save(const std::string& name) {
    auto save = fresh_folder(name);
    prepare_save(save, 100);
    RandomPlayer({.save = save, .seed = 7, .game_seconds = 60, .relaunches = false}).play();
    return save;
}

void expect_progress_kept(const Progress& before, const std::filesystem::path& save, const std::string& what) {
    const Progress after = progress_of(save);
    EXPECT_GE(after.level_max, before.level_max) << what;
    EXPECT_GE(after.played, before.played) << what;
}

TEST(FuzzedParsers, TheCrossPromotionListAndTheRemoteConfigurationReadOrAreRefused) {
    const std::string list = built("CrossPromotion/android.xml");
    ASSERT_TRUE(PromotionList::Parse(list));
    const std::string config = ToJson(RemoteConfigData{});
    ASSERT_TRUE(ParseRemoteConfig(config));
    Mutator mutate(11);
    for (int n = 0; n < rounds(3000); ++n) {
        // Whatever the text, a list or nothing; a list's entries are whole.
        if (auto read = PromotionList::Parse(mutate(list))) {
            for (const auto& app : read->apps) EXPECT_LE(app.link.size(), list.size() * 4);
        }
        ParseRemoteConfig(mutate(config));
    }
}

// The hosts' replies mutated while a player goes through the game: the server's records, the progress restore, the
// remote configuration, the referral service, the cross-promotion list and the log collector's answers.
TEST(FuzzedGame, MutatedRepliesOfTheHostsLoseNoProgress) {
    for (int run = 0; run < rounds(2); ++run) {
        const auto save = fresh_folder("fuzz-replies");
        prepare_save(save, 100 + run * 500 % 1100);  // 100, 600, 1100, 500, ...: a level of the game in every run
        const Progress before = progress_of(save);
        auto mutate = std::make_shared<Mutator>(static_cast<uint64_t>(100 + run));
        sandbox::set_reply_filter([mutate](const HttpRequest&, HttpReply reply) {
            if (mutate->below(3) > 0) reply.text = (*mutate)(std::move(reply.text));
            return reply;
        });
        const PlayReport report =
            RandomPlayer(
                {.save = save, .seed = static_cast<uint64_t>(run + 1), .game_seconds = 150, .relaunches = false})
                .play();
        sandbox::set_reply_filter({});
        EXPECT_TRUE(report.faults.empty()) << ::testing::PrintToString(report.faults);
        expect_progress_kept(before, save, "after mutated replies");
    }
}

// What the game holds once it has started on a save and shown its first screens, read with the errors and
// warnings it logged on the way.
struct Started {
    std::map<std::string, nlohmann::json> values;  // null where the key is missing
    std::vector<std::string> logged;

    bool logged_about(const std::string& key) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(key) != std::string::npos; });
    }
};

nlohmann::json saved_json(std::string_view key) {
    const auto value = Prefs::get(key);
    return value ? std::visit([](const auto& v) { return nlohmann::json(v); }, *value) : nlohmann::json();
}

std::string shown(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Started start_game(const std::filesystem::path& save, const std::vector<std::string>& keys) {
    Started started;
    log::set_listener([&](log::Level level, std::string_view line) {
        if (level >= log::Level::Warning) started.logged.emplace_back(line);
    });
    {
        drive::Driver driver({.save = save, .now = "2025-03-10T12:00:00"});
        EXPECT_EQ(driver.execute("launch")["ok"], true);
        EXPECT_EQ(driver.execute("wait 5")["ok"], true);
        for (const auto& key : keys) started.values[key] = saved_json(key);
    }
    log::set_listener({});
    return started;
}

// The goods and the played levels.
std::vector<std::string> progress_keys() {
    auto keys = ledger_keys();
    keys.emplace_back("Level_data_key");
    return keys;
}

// Six saved keys at a time given a mutated text or a value of another type. The game starts and plays on; every
// good whose key was left alone holds what it holds when the game starts on the untouched save; and a changed value
// that the game, as it started, replaced by another than the one saved before is named in an error or a warning.
TEST(FuzzedGame, MutatedSavedValuesAreReadOrReplaced) {
    const auto original = played_save("fuzz-saved");
    const std::vector<std::string> keys = saved_keys(original);
    ASSERT_GT(keys.size(), 20u);
    std::vector<std::string> watched = keys;
    for (const auto& key : progress_keys())
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) watched.push_back(key);
    std::map<std::string, nlohmann::json> saved;
    {
        drive::Driver driver({.save = original});
        for (const auto& key : watched) saved[key] = saved_json(key);
    }
    const auto untouched = fresh_folder("fuzz-saved-untouched");
    std::filesystem::copy(original, untouched, std::filesystem::copy_options::recursive);
    const Started expected = start_game(untouched, watched);

    Mutator mutate(21);
    for (int n = 0; n < rounds(6); ++n) {
        const auto save = fresh_folder("fuzz-saved-copy");
        std::filesystem::copy(original, save, std::filesystem::copy_options::recursive);
        std::map<std::string, nlohmann::json> changed;
        {
            drive::Driver driver({.save = save});
            for (int k = 0; k < 6; ++k) {
                const std::string& key = keys[static_cast<size_t>(mutate.below(static_cast<int>(keys.size())))];
                const PrefValue value = Prefs::get(key).value_or(PrefValue(int32_t{0}));
                const std::string text =
                    std::visit([](const auto& v) { return nlohmann::json(v).get<nlohmann::json>().dump(); }, value);
                if (const auto* held = std::get_if<std::string>(&value))
                    Prefs::set(key, mutate.below(4) == 0 ? PrefValue(int32_t{-7}) : PrefValue(mutate(*held)));
                else
                    Prefs::set(key, mutate(text));  // a number saved as a text
                changed[key] = saved_json(key);
            }
        }
        const std::string round = "round " + std::to_string(n) + ", changed " + shown(changed);

        const Started started = start_game(save, watched);
        for (const auto& key : progress_keys()) {
            if (changed.contains(key)) continue;
            EXPECT_EQ(started.values.at(key), expected.values.at(key)) << key << " in " << round;
        }
        for (const auto& [key, value] : changed) {
            // A value the game rewrites as it starts on the untouched save may change here for that reason alone;
            // a value put back as it was saved may have been set without being read.
            const bool left_alone = expected.values.at(key) == saved.at(key);
            const auto& now = started.values.at(key);
            if (left_alone && now != value && now != saved.at(key)) {
                EXPECT_TRUE(started.logged_about(key))
                    << key << " was replaced without a word, by " << shown(started.values.at(key)) << " in " << round;
            }
        }

        const PlayReport report =
            RandomPlayer({.save = save, .seed = static_cast<uint64_t>(n), .game_seconds = 45, .relaunches = false})
                .play();
        EXPECT_TRUE(report.faults.empty()) << round << " " << ::testing::PrintToString(report.faults);
    }
}

// The save file itself damaged: it reads as it stands, or it is kept aside and the game opens its last good copy
// (written as the game last started), or starts afresh when that is damaged too; the stand-ins' record files
// likewise. The progress is kept as far as the files left whole hold it, and a replaced save is named in the log.
TEST(FuzzedGame, DamagedSaveFilesOpen) {
    const auto original = played_save("fuzz-files");
    const Progress before = progress_of(original);
    const auto copy = PrefsStore::last_good_copy(original / Prefs::kFileName);
    ASSERT_TRUE(std::filesystem::exists(copy));
    const auto copy_only = fresh_folder("fuzz-files-last-good");
    std::filesystem::copy_file(copy, copy_only / Prefs::kFileName);
    const Progress in_copy = progress_of(copy_only);
    ASSERT_GE(in_copy.level_max, 100);

    Mutator mutate(31);
    std::vector<std::vector<std::filesystem::path>> damaged;
    for (const auto& entry : std::filesystem::directory_iterator(original))
        if (entry.is_regular_file()) damaged.push_back({entry.path().filename()});
    damaged.push_back({Prefs::kFileName, copy.filename()});
    for (int n = 0; n < rounds(static_cast<int>(damaged.size())); ++n) {
        const auto save = fresh_folder("fuzz-files-copy");
        std::filesystem::copy(original, save, std::filesystem::copy_options::recursive);
        const auto& files = damaged[static_cast<size_t>(n) % damaged.size()];
        for (const auto& file : files) {
            std::string text = mutate(Resources::read_file(save / file).value_or(""));
            if (files.size() > 1) text.resize(text.size() / 2);  // surely damaged, both
            std::ofstream(save / file, std::ios::binary | std::ios::trunc) << text;
        }
        const std::string round = "round " + std::to_string(n) + " damaging " + ::testing::PrintToString(files);

        std::vector<std::string> errors;
        log::set_listener([&](log::Level level, std::string_view line) {
            if (level == log::Level::Error) errors.emplace_back(line);
        });
        const PlayReport report =
            RandomPlayer({.save = save, .seed = static_cast<uint64_t>(n), .game_seconds = 30, .relaunches = false})
                .play();
        log::set_listener({});
        EXPECT_TRUE(report.faults.empty()) << round << " " << ::testing::PrintToString(report.faults);
        const auto said = [&](const std::string& words) {
            return std::any_of(errors.begin(), errors.end(),
                               [&](const std::string& line) { return line.find(words) != std::string::npos; });
        };
        const bool kept_aside = std::any_of(
            std::filesystem::directory_iterator(save), std::filesystem::directory_iterator(), [](const auto& entry) {
                return entry.path().filename().string().starts_with(std::string(Prefs::kFileName) + ".damaged-");
            });
        if (files.size() > 1) {
            EXPECT_TRUE(kept_aside) << round;
            EXPECT_TRUE(said("damaged too") && said("started afresh"))
                << round << " " << ::testing::PrintToString(errors);
            EXPECT_FALSE(said("opened its last good copy")) << round;
        } else if (files[0] == Prefs::kFileName && kept_aside) {
            EXPECT_TRUE(said("damaged") && said("opened its last good copy"))
                << round << " " << ::testing::PrintToString(errors);
            expect_progress_kept(in_copy, save, round);
        } else if (files[0] != Prefs::kFileName) {
            // A damage to the save that reads as a database cannot be told from a change; the rest must not touch it.
            EXPECT_FALSE(kept_aside) << round;
            expect_progress_kept(before, save, round);
        }
    }
}

// Links that open the game, mutated from the share link's form.
TEST(FuzzedGame, MutatedLinksOpenTheGame) {
    const std::string link = "https://glintbay.example/invite?referralID=1000000000000001&utm_source=share";
    Mutator mutate(41);
    for (int n = 0; n < rounds(4); ++n) {
        const auto save = fresh_folder("fuzz-links");
        prepare_save(save, 23);
        std::ofstream(save / "settings.json") << nlohmann::json{{"link_standin", {{"opened_with", mutate(link)}}}}.dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace);
        const PlayReport report =
            RandomPlayer({.save = save, .seed = static_cast<uint64_t>(n), .game_seconds = 30, .relaunches = false})
                .play();
        EXPECT_TRUE(report.faults.empty()) << ::testing::PrintToString(report.faults);
    }
}

// Level files mutated from shipped ones: the level loads and is played, or its load is refused with a log line
// that names the file and the game goes on; no callback fails either way.
TEST(FuzzedGame, MutatedLevelFilesLoadOrAreRefused) {
    const std::vector<int> samples{7, 58, 119, 397, 905, 1209};
    const auto content = fresh_folder("fuzz-levels");
    std::filesystem::create_directories(content / "Levels");
    drive::Driver driver({.content = content});
    std::vector<std::string> errors;
    log::set_listener([&](log::Level level, std::string_view line) {
        if (level == log::Level::Error) errors.emplace_back(line);
    });
    const auto ok = [&](const std::string& line, const std::string& round) {
        auto reply = driver.execute(line);
        EXPECT_EQ(reply["ok"], true) << round << ": " << line << ": " << reply.dump();
        return reply;
    };
    ok("set LauchedPolicy 1", "start");
    ok("set RateGame 1", "start");
    ok("launch", "start");
    Mutator mutate(51);
    int played = 0, refused = 0;
    for (int n = 0; n < rounds(24); ++n) {
        const std::string level = std::to_string(samples[static_cast<size_t>(n) % samples.size()]);
        const std::string round = "level " + level + " round " + std::to_string(n);
        std::ofstream(content / "Levels" / (level + ".xml")) << mutate(built("Levels/" + level + ".xml"));
        errors.clear();
        ok("level " + level, round);
        ok("wait 1", round);
        if (driver.execute("board")["ok"] == true) {
            ++played;
            ok("autoplay casual 3", round);
        } else {
            ++refused;
            const bool named = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
                return e.find("Levels/" + level) != std::string::npos || e.find("level file") != std::string::npos;
            });
            EXPECT_TRUE(named) << round << ": refused without a word; " << ::testing::PrintToString(errors);
        }
        ok("wait 2", round);
        std::filesystem::remove(content / "Levels" / (level + ".xml"));
    }
    log::set_listener({});
    EXPECT_GT(played + refused, 0);
}

}  // namespace
}  // namespace gb::robust
