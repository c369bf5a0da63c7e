// The counters that the whole game feeds, and the loading of the goal tables.

#include "daily/form_mission.h"
#include "daily/missions/item_achievement.h"
#include "daily/missions/item_daily_mission.h"
#include "daily/missions/mission_notify_control.h"
#include "data/data_cache.h"
#include "level/game_play.h"
#include "map/map_controller.h"
#include "platform/core/object.h"

namespace gb {

namespace {
// Without a GamePlay instance the answer is no, so progress made outside a level counts.
bool in_island_mini_game() {
    return GamePlay::Instance && GamePlay::Instance->isMiniGameYourIsland;
}

void show_map_badge() {
    if (MapController::instance) MapController::instance->SetNotifyButtonMissionActive(true);
}

// Groups are 1-based and the table 0-based, so group 1 is index 0; outside the table the result is
// null. The pointer leads into the cache itself, so writes through it change the record.
MissionDailyCache* mission_record(int group) {
    auto& table = DataCache::dataMissionDailyCache;
    return group >= 1 && group <= static_cast<int>(table.size()) ? &table[static_cast<size_t>(group - 1)] : nullptr;
}

AchievementCache* achievement_record(int group) {
    auto& table = DataCache::dataAchievementCache;
    return group >= 1 && group <= static_cast<int>(table.size()) ? &table[static_cast<size_t>(group - 1)] : nullptr;
}

const std::vector<Achievement>* achievement_levels(int group) {
    auto& table = FormMission::lstGroupAchievement;
    return group >= 1 && group <= static_cast<int>(table.size()) ? &table[static_cast<size_t>(group - 1)] : nullptr;
}

// The level the counters test: the saved one, or 1 for a damaged record.
const Achievement* current_level(int group, const AchievementCache& record) {
    const auto* levels = achievement_levels(group);
    if (!levels) return nullptr;
    // A level past the last is not clamped: saved level 6 of 5 gives index 5, which the next line
    // turns into null. Callers read that as nothing left to reach, so a completed group is neither
    // announced nor counted.
    const int i = achievement_index(record.Level, static_cast<int>(levels->size()));
    return i >= 0 && i < static_cast<int>(levels->size()) ? &(*levels)[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

// Gives a 0-based variant, or -1 when the group has no record, its goals are not loaded or it has
// no variants; the size test must precede the indexing.
int FormMission::TodayVariant(int group) {
    const auto* record = mission_record(group);
    if (!record || group > static_cast<int>(lstGroupDailyMission.size())) return -1;
    return variant_index(record->Level, static_cast<int>(lstGroupDailyMission[static_cast<size_t>(group - 1)].size()));
}

void FormMission::AddMissionDaily(int group, int addValue) {
    if (in_island_mini_game()) return;
    // The add comes before the lookups, so progress is passed on even when no goals are loaded,
    // and the tests below see the record as the add left it.
    DataCache::AddMissionDailyCache(group, addValue, 0);
    MissionDailyCache* record = mission_record(group);
    const int variant = TodayVariant(group);
    if (!record || variant < 0) return;
    const DailyMission& mission = lstGroupDailyMission[static_cast<size_t>(group - 1)][static_cast<size_t>(variant)];
    // Notify stays 1 after the announcement, so further progress does not announce the goal again.
    // Claimed is tested too, since a claim puts Notify back to 0 while the value may still meet
    // the target.
    if (record->Value < mission.Target || record->Notify == 1 || record->Claimed >= 1) return;
    MissionNotifyControl::dailyMissionFinish = {.isFinish = true, .title = mission.Title};
    show_map_badge();
    record->Notify = 1;
    ++countdailyMission;
}

void FormMission::AddAchievement(int groupLevel, int addValue) {
    if (in_island_mini_game()) return;
    DataCache::AddAchievmentCache(groupLevel, addValue, 0);
    AchievementCache* record = achievement_record(groupLevel);
    if (!record) return;
    const Achievement* level = current_level(groupLevel, *record);
    // The target is that of the saved level: claiming level 1 clears Notify and moves the record
    // on, so the same running total is then tested against level 2.
    if (!level || record->Value < level->Target || record->Notify == 1) return;
    show_map_badge();
    MissionNotifyControl::achieFinish = {.isFinish = true, .title = level->Title, .detail = level->Detail};
    record->Notify = 1;
    ++countachievement;
}

// Sets the total instead of adding to it, and finishes a level quietly: the running count rises,
// but no banner slot is filled and the map badge is not touched.
void FormMission::ReplaceAchievement(int groupLevel, int value) {
    AchievementCache* record = achievement_record(groupLevel);
    if (!record) return;
    record->Value = value;
    const Achievement* level = current_level(groupLevel, *record);
    if (!level || record->Value < level->Target || record->Notify == 1) return;
    record->Notify = 1;
    ++countachievement;
}

void FormMission::LoadDataAchievement() {
    lstGroupAchievement = read_achievements();
    // Saved records are fetched only while none are in memory. They must be there before
    // refill_rows, which skips a group without a record.
    if (DataCache::dataAchievementCache.empty()) DataCache::GetAchievementCacheData();
    if (Instance) Instance->refill_rows();
}

void FormMission::LoadDataDailyMission() {
    lstGroupDailyMission = read_daily_missions();
    if (DataCache::dataMissionDailyCache.empty()) DataCache::GetMissionDailyCache();
    if (Instance) Instance->refill_rows();
}

// Either loader refills both lists; a goal table not yet read is empty, so its loop does nothing.
// Row k shows group k + 1, and surplus rows or groups are left alone.
void FormMission::refill_rows() {
    for (size_t k = 0; k < lstItemAchievement.size() && k < lstGroupAchievement.size(); ++k) {
        const auto* record = achievement_record(static_cast<int>(k) + 1);
        if (!lstItemAchievement[k] || !record) continue;
        lstItemAchievement[k]->SetData(static_cast<int>(k) + 1, lstGroupAchievement[k], record->Level, record->Value);
    }
    for (size_t k = 0; k < lstItemDailyMission.size() && k < lstGroupDailyMission.size(); ++k) {
        const int group = static_cast<int>(k) + 1;
        const auto* record = mission_record(group);
        if (!lstItemDailyMission[k] || !record) continue;
        lstItemDailyMission[k]->SetData(group, lstGroupDailyMission[k], TodayVariant(group), record->Value,
                                        record->Claimed);
    }
}

// Without rows (no screen yet) the count is that of the saved records that are ready and unclaimed.
int FormMission::CountAchievementFinish() {
    int count = 0;
    if (Instance && !Instance->lstItemAchievement.empty()) {
        // finish is already false on completed groups, so the rows need no look at the records.
        for (const auto& row : Instance->lstItemAchievement) count += row && row->finish ? 1 : 0;
    } else {
        for (int group = 1; group <= static_cast<int>(lstGroupAchievement.size()); ++group) {
            const auto* record = achievement_record(group);
            const Achievement* level = record ? current_level(group, *record) : nullptr;
            count += level && record->Value >= level->Target ? 1 : 0;
        }
    }
    // Replaces the running total that AddAchievement and ReplaceAchievement raise one by one.
    countachievement = count;
    if (Instance && Instance->objNotifyAchie) Instance->objNotifyAchie->set_active(count > 0);
    return count;
}

int FormMission::CountDailyMissionFinish() {
    int count = 0;
    if (Instance && !Instance->lstItemDailyMission.empty()) {
        for (const auto& row : Instance->lstItemDailyMission) count += row && row->finish ? 1 : 0;
    } else {
        for (int group = 1; group <= static_cast<int>(lstGroupDailyMission.size()); ++group) {
            const auto* record = mission_record(group);
            const int variant = TodayVariant(group);
            // Progress can still meet the target after a claim, so claimed missions are left out
            // explicitly.
            if (!record || variant < 0 || record->Claimed >= 1) continue;
            count += record->Value >=
                     lstGroupDailyMission[static_cast<size_t>(group - 1)][static_cast<size_t>(variant)].Target;
        }
    }
    countdailyMission = count;
    if (Instance && Instance->objNotifyDaily) Instance->objNotifyDaily->set_active(count > 0);
    return count;
}

}  // namespace gb
