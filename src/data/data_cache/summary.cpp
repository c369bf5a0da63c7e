/*
 * Moves the player's summary between its saved text and dataInforUserCache. Loading turns each
 * record of the text into one cache entry and fills missing fields with first-run values. Saving
 * goes the other way, but takes level, high score, stars and coins from VariableSystem and only
 * the id, name and Vipcurrent from the cache. The cache must therefore be loaded before a save
 * without data, because an empty cache is written as an empty text.
 */
#include "data/data_cache.h"
#include "data/data_cache/table_text.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
constexpr std::string_view kFirstRunSummary = "fbID-User-1-0-0-50-0";
constexpr std::string_view kFirstRunId = "fbID";
constexpr std::string_view kFirstRunName = "User";
constexpr int kFirstRunCoins = 50;

std::string fields_of(const InforUserData& record) {
    std::string text =
        table_text::Record(record.Fb_Id, record.Name, VariableSystem::LevelMax(), VariableSystem::HighScore(),
                           VariableSystem::TotalStar(), VariableSystem::Coins(), record.Vipcurrent);
    text.pop_back();  // the summary's records have no ","
    return text;
}
}  // namespace

void DataCache::GetInforUser() {
    if (!Prefs::has(InforUser_data_key)) Prefs::set_text(InforUser_data_key, kFirstRunSummary);
    auto records = table_text::Records(Prefs::get_text(InforUser_data_key));
    // An empty text gives no records. The empty one added here has no fields, so the entry becomes
    // fbID, User, level 1, 50 coins.
    if (records.empty()) records.emplace_back();
    dataInforUserCache.clear();
    for (const auto& record : records) {
        const table_text::Fields fields(record);
        // The star total is the player state's; the summary's copy is only written.
        dataInforUserCache.push_back({.Fb_Id = fields.Text(0, kFirstRunId),
                                      .Name = fields.Text(1, kFirstRunName),
                                      .Level = fields.Int(2, 1),
                                      .HighScore = fields.Int(3, 0),
                                      .TotalStar = 0,
                                      .Coins = fields.Int(5, kFirstRunCoins),
                                      .Vipcurrent = fields.Int(6, 0)});
    }
}

void DataCache::SaveInforUser(std::string_view data) {
    // Text handed in is stored as it is and the cache is not read back from it; only empty data
    // makes the text from the cache.
    if (!data.empty()) return Prefs::set_text(InforUser_data_key, data);
    std::string text;
    for (const auto& record : dataInforUserCache) text += fields_of(record);
    Prefs::set_text(InforUser_data_key, text);
}

void DataCache::SetDataLeveNew(int level) {
    for (auto& record : dataInforUserCache) {
        // Levels only rise: for level 12 a record at 9 moves up, one at 15 is left alone.
        if (record.Level >= level) continue;
        record.Level = level;
        UpdateLevelScore(0, 0, level, 1);
    }
    SaveInforUser("");
}

}  // namespace gb
