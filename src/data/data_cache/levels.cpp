#include <algorithm>

#include "data/data_cache.h"
#include "data/data_cache/table_text.h"
#include "data/variable_system.h"
#include "net/torvo.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
// A level's record on the first run: only level 1 open.
LevelDataSave first_run(int level) {
    return {.Level = level, .Score = 0, .Star = 0, .Open = level == 1 ? 1 : 0};
}

std::string first_run_text(int levels) {
    std::string text;
    for (int level = 1; level <= levels; ++level) {
        const auto record = first_run(level);
        text += table_text::Record(record.Level, record.Score, record.Star, record.Open);
    }
    return text;
}

// A table extended by a new version opened one more level: the next level is the player's only if they had won
// the old last one.
void follow_extension(int old_last) {
    DataCache::isUpdateLimitData = false;
    if (old_last <= 0 || VariableSystem::LevelMax() != old_last) return;
    if (old_last > static_cast<int>(DataCache::dataLevelCache.size())) return;
    const auto& record = DataCache::dataLevelCache[static_cast<size_t>(old_last - 1)];
    if (record.Score <= 0 && record.Star <= 0) return;
    VariableSystem::LevelMax(old_last + 1);
    VariableSystem::levelCurrent = VariableSystem::LevelMax();
}

// Every level the player has reached is open in a table this game wrote. A table damaged or lost in the store
// reads back closed records there, which would hide the player's levels on the map, so the reached ones are
// opened again.
void open_reached_levels() {
    const int reached = std::min(VariableSystem::LevelMax(), static_cast<int>(DataCache::dataLevelCache.size()));
    for (int i = 0; i < reached; ++i)
        if (DataCache::dataLevelCache[static_cast<size_t>(i)].Open <= 0)
            DataCache::dataLevelCache[static_cast<size_t>(i)].Open = 1;
}
}  // namespace

void DataCache::GetLevelData() {
    const int levels = VariableSystem::levelLimited;
    dataLevelCache.assign(static_cast<size_t>(levels), {});
    if (!Prefs::has(Level_data_key)) Prefs::set_text(Level_data_key, first_run_text(levels));
    const auto records = table_text::Records(GetLevelLimitedData());
    for (int i = 0; i < levels; ++i) {
        const auto first = first_run(i + 1);
        const table_text::Fields fields(i < static_cast<int>(records.size()) ? records[static_cast<size_t>(i)] : "");
        dataLevelCache[static_cast<size_t>(i)] = {.Level = fields.Int(0, first.Level),
                                                  .Score = fields.Int(1, 0),
                                                  .Star = fields.Int(2, 0),
                                                  .Open = fields.Int(3, first.Open)};
    }
    open_reached_levels();
    if (isUpdateLimitData) follow_extension(m_levelsBeforeExtension);
}

std::string DataCache::GetLevelLimitedData() {
    std::string text = Prefs::get_text(Level_data_key);
    const int saved = static_cast<int>(table_text::Records(text).size());
    m_levelsBeforeExtension = saved;
    if (saved >= VariableSystem::levelLimited) return text;
    isUpdateLimitData = true;
    if (!text.empty() && text.back() != table_text::kRecordEnd) text += table_text::kRecordEnd;
    for (int level = saved + 1; level <= VariableSystem::levelLimited; ++level)
        text += table_text::Record(level, 0, 0, level == saved + 1 ? 1 : 0);
    Prefs::set_text(Level_data_key, text);
    return text;
}

void DataCache::SaveLevelData(bool submitToSever) {
    std::string text;
    for (const auto& record : dataLevelCache)
        text += table_text::Record(record.Level, record.Score, record.Star, record.Open);
    table_text::Save(Level_data_key, text, submitToSever, &Torvo::PostUpdateLevelData);
}

void DataCache::SetAllLevelUnlock() {
    const size_t last = std::min(dataLevelCache.size(), static_cast<size_t>(std::max(0, VariableSystem::LevelMax())));
    for (size_t i = 0; i < last; ++i)
        if (dataLevelCache[i].Open == 0) dataLevelCache[i].Open = 1;
    SaveLevelData(false);
}

void DataCache::UpdateLevelScore(int64_t score, int star, int level, int open) {
    if (level < 1 || level > static_cast<int>(dataLevelCache.size())) return;
    auto& record = dataLevelCache[static_cast<size_t>(level - 1)];
    record.Star = std::max(record.Star, star);
    record.Score = std::max(record.Score, score);
    record.Open = open;
}

void DataCache::UpdateDataLevelCache(int64_t score, int star, int level, int open) {
    UpdateLevelScore(score, star, level, open);
}

}  // namespace gb
