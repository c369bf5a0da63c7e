/*
 * Keeps the race table: loading first brings the saved text up to the current number of races,
 * then parses it into records, and each update of a race saves the whole table at once. Races
 * count from 1 in the text but from 0 in the table and in UpdateRacerDataIndex.
 */
#include "data/data_cache.h"
#include "data/data_cache/table_text.h"
#include "data/variable_system.h"
#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
constexpr std::string_view kNoTime = "0";

// Both ends are included, and a start past the end gives an empty text.
std::string empty_races(int from, int to) {
    std::string text;
    for (int race = from; race <= to; ++race) text += table_text::Record(race, std::string(kNoTime), 0, 0);
    return text;
}
}  // namespace

void DataCache::GetDataRacerTournament() {
    const int races = VariableSystem::racerTournamentLimit;
    if (!Prefs::has(RaceTournament_data_key)) Prefs::set_text(RaceTournament_data_key, empty_races(1, races));
    const auto records = table_text::Records(GetRaceLimitData());
    dataRacerCache.clear();
    // Builds one entry for each race up to the limit, whatever the text holds; absent fields fall
    // back to the race's own number, no time, and zeros.
    for (int i = 0; i < races; ++i) {
        const table_text::Fields fields(i < static_cast<int>(records.size()) ? records[static_cast<size_t>(i)] : "");
        dataRacerCache.push_back({.IdTour = fields.Int(0, i + 1),
                                  .TimeInTour = fields.Text(1, kNoTime),
                                  .Rank = fields.Int(2, 0),
                                  .Passed = fields.Int(3, 0)});
    }
}

std::string DataCache::GetRaceLimitData() {
    std::string text = Prefs::get_text(RaceTournament_data_key);
    const int saved = static_cast<int>(table_text::Records(text).size());
    if (saved >= VariableSystem::racerTournamentLimit) return text;
    // Without the comma the first added record would run into the cut one: "2-0" followed by
    // "3-0-0-0," would read as "2-03-0-0-0,".
    if (!text.empty() && text.back() != table_text::kRecordEnd) {
        log::warn("{} ends in a cut record: its missing fields read as none", RaceTournament_data_key);
        text += table_text::kRecordEnd;
    }
    text += empty_races(saved + 1, VariableSystem::racerTournamentLimit);
    Prefs::set_text(RaceTournament_data_key, text);
    return text;
}

// Overwrites the earlier result even if it was better, unlike UpdateLevelScore, which keeps the
// best. Index 0 is race 1; an index outside the table changes and saves nothing.
void DataCache::UpdateRacerDataIndex(int _idRacer, std::string_view _time, int _rank, int _passed) {
    if (_idRacer < 0 || _idRacer >= static_cast<int>(dataRacerCache.size())) return;
    auto& record = dataRacerCache[static_cast<size_t>(_idRacer)];
    record.TimeInTour = _time;
    record.Rank = _rank;
    record.Passed = _passed;
    SaveDataRacerTournament(true);
}

void DataCache::SaveDataRacerTournament(bool submitToSever) {
    std::string text;
    for (const auto& r : dataRacerCache) text += table_text::Record(r.IdTour, r.TimeInTour, r.Rank, r.Passed);
    table_text::Save(RaceTournament_data_key, text, submitToSever, &Torvo::PostUpdateRacerData);
}

}  // namespace gb
