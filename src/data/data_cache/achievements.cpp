/*
 * Loads, changes and saves the achievement and daily mission tables, and restores achievements
 * from a text given by the caller. The Get methods write a starting text if none is saved, then
 * rebuild the table from the saved text with a fixed number of groups. Add and Replace change only
 * the tables in memory, so their changes last only once SaveAchievementCache has run.
 */
#include <algorithm>
#include <array>

#include "data/data_cache.h"
#include "data/data_cache/table_text.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/system/random.h"

namespace gb {

namespace {
constexpr int kAchievementGroups = 13;
constexpr int kMissionGroups = 7;
// The day's variant of each mission group is drawn from this many; groups 3 and 6 have one.
constexpr std::array<int, kMissionGroups> kMissionVariants = {5, 3, 1, 5, 6, 1, 2};

AchievementCache first_run_achievement(int group) {
    return {.Group = group, .Level = 1, .Value = 0, .Notify = 0};
}

// A group with a single variant skips the draw and takes variant 0. The group must be 1 to 7, as
// it indexes the variant table unchecked.
MissionDailyCache new_day_mission(int group) {
    const int variants = kMissionVariants[static_cast<size_t>(group - 1)];
    return {
        .Group = group, .Level = variants > 1 ? Random::range(0, variants) : 0, .Value = 0, .Notify = 0, .Claimed = 0};
}

// A damaged or outdated variant is the group's first, so that every counter tests the variant the screen shows.
int known_variant(int group, int saved) {
    const int variants = kMissionVariants[static_cast<size_t>(group - 1)];
    return saved >= 0 && saved < variants ? saved : 0;
}

// The second argument supplies the fallback for each field: first-run values on a load, the
// device's current values on a restore.
AchievementCache parse_achievement(const std::string& record, const AchievementCache& first) {
    const table_text::Fields fields(record);
    return {.Group = fields.Int(0, first.Group),
            .Level = fields.Int(1, first.Level),
            .Value = fields.Int(2, first.Value),
            .Notify = fields.Int(3, first.Notify)};
}

// Finds a record by its position, not by its stored Group, so the tables must stay in group order.
// A group outside the table, or any group before the table is loaded, gives null, and the callers
// then change nothing. The pointer is good only until the table is next rebuilt.
template <class Record>
Record* entry(std::vector<Record>& table, int group) {
    return group >= 1 && group <= static_cast<int>(table.size()) ? &table[static_cast<size_t>(group - 1)] : nullptr;
}
}  // namespace

void DataCache::GetAchievementCacheData() {
    if (!Prefs::has(Achievement_data_key)) {
        std::string text;
        for (int group = 1; group <= kAchievementGroups; ++group) {
            const auto first = first_run_achievement(group);
            text += table_text::Record(first.Group, first.Level, first.Value, first.Notify);
        }
        Prefs::set_text(Achievement_data_key, text);
    }
    const auto records = table_text::Records(Prefs::get_text(Achievement_data_key));
    dataAchievementCache.clear();
    // The loop runs over the groups, not the records: a short text is filled up with first-run
    // achievements and surplus records are ignored.
    for (int group = 1; group <= kAchievementGroups; ++group) {
        const size_t i = static_cast<size_t>(group - 1);
        dataAchievementCache.push_back(
            parse_achievement(i < records.size() ? records[i] : "", first_run_achievement(group)));
    }
}

void DataCache::AddAchievmentCache(int groupLevel, int addValue, int addLevel) {
    if (auto* record = entry(dataAchievementCache, groupLevel)) {
        record->Level += addLevel;
        record->Value += addValue;
    }
}

void DataCache::ReplaceAchievementCache(int groupLevel, int value, int level) {
    if (auto* record = entry(dataAchievementCache, groupLevel)) {
        record->Value = value;
        if (level != -1) record->Level = level;
    }
}

void DataCache::SaveAchievementCache(bool) {
    try {
        // An empty table is skipped, since writing it would replace the saved progress with an
        // empty text. The same holds for the missions below.
        if (!dataAchievementCache.empty()) {
            std::string text;
            for (const auto& r : dataAchievementCache) text += table_text::Record(r.Group, r.Level, r.Value, r.Notify);
            Prefs::set_text(Achievement_data_key, text);
        }
        if (!dataMissionDailyCache.empty()) {
            std::string text;
            for (const auto& r : dataMissionDailyCache)
                text += table_text::Record(r.Group, r.Level, r.Value, r.Notify, r.Claimed);
            Prefs::set_text(Missiondaily_data_key, text);
        }
    } catch (const std::exception& error) {
        // A failure is logged and goes no further. The achievements are written first, so they may
        // already be stored when the missions fail.
        log::warn("Failed----{}", error.what());
    }
}

void DataCache::GetMissionDailyCache() {
    if (!Prefs::has(Missiondaily_data_key)) {
        std::string text;
        for (int group = 1; group <= kMissionGroups; ++group) {
            const auto m = new_day_mission(group);
            text += table_text::Record(m.Group, m.Level, m.Value, m.Notify, m.Claimed);
        }
        Prefs::set_text(Missiondaily_data_key, text);
    }
    const auto records = table_text::Records(Prefs::get_text(Missiondaily_data_key));
    dataMissionDailyCache.clear();
    for (int group = 1; group <= kMissionGroups; ++group) {
        const size_t i = static_cast<size_t>(group - 1);
        const table_text::Fields fields(i < records.size() ? records[i] : "");
        // A group the text lacks gets a fresh mission, as on a new day.
        const auto first = i < records.size() ? MissionDailyCache{.Group = group, .Value = 0} : new_day_mission(group);
        // Out-of-range variants fall back to 0: a saved 4 in group 2, which has 3 variants, reads
        // as 0. A mission drawn for a group the text lacks is not written back here, so another
        // load before a save draws it again.
        dataMissionDailyCache.push_back({.Group = fields.Int(0, first.Group),
                                         .Level = known_variant(group, fields.Int(1, first.Level)),
                                         .Value = fields.Int(2, first.Value),
                                         .Notify = fields.Int(3, first.Notify),
                                         .Claimed = fields.Int(4, first.Claimed)});
    }
}

// Both numbers are added to what is there, so passing 0 for claimed leaves the claim count alone.
void DataCache::AddMissionDailyCache(int groupId, int addValue, int claimed) {
    if (auto* record = entry(dataMissionDailyCache, groupId)) {
        record->Value += addValue;
        record->Claimed += claimed;
    }
}

void DataCache::ReplaceMissionDailyCache(int gr, int value) {
    if (auto* record = entry(dataMissionDailyCache, gr)) record->Value = value;
}

void DataCache::RestoreUserData(int coin, std::string_view achievement) {
    constexpr size_t kFewestParts = 5;
    constexpr int kLivesWhenUnsaved = 5;
    VariableSystem::Coins(coin);
    VariableSystem::Heart(Prefs::get_int(KeyData::keyHeart, kLivesWhenUnsaved));
    const auto parts = table_text::Records(achievement);
    // Counts commas plus one, so a closing comma adds a piece. Five ended records make 6 pieces
    // and are accepted; four make 5 and are ignored.
    const size_t pieces = static_cast<size_t>(std::count(achievement.begin(), achievement.end(), ',')) + 1;
    if (pieces > kFewestParts) {
        // Groups the text does not reach keep what this device had.
        for (size_t i = 0; i < dataAchievementCache.size() && i < parts.size(); ++i)
            dataAchievementCache[i] = parse_achievement(parts[i], dataAchievementCache[i]);
        // The save must come before the reload, which rebuilds the table from the saved text and
        // would otherwise drop the values just restored.
        SaveAchievementCache(false);
        GetAchievementCacheData();
    }
    // Set even when the achievement text was too short to be used.
    Prefs::set_int(key_update_achievement_data_from_server, 1);
}

}  // namespace gb
