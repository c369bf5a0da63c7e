// Race tournament lookups: by number from 1 in table order, or by type.

#include "data/download/game_managers.h"

namespace gb {

// Number 1 is row 0; with three rows, 0 and 4 both give an empty record instead of reading outside
// the table.
RaceTournament GameManagers::GetRaceTournament(int number) const {
    if (number < 1 || number > static_cast<int>(lstRaceTournament.size())) return {};
    return lstRaceTournament[static_cast<size_t>(number - 1)];
}

// The first row of the type wins, so a later duplicate is never reached.
RaceTournament GameManagers::GetRaceTournament(RaceTournamentType type) const {
    for (const auto& race : lstRaceTournament)
        if (race.type == type) return race;
    return {};
}

// Rewards sit in their own table, matched by raceType and not by row position.
RaceTournamentReward GameManagers::GetRaceTournamentReward(RaceTournamentType type) const {
    for (const auto& reward : lstRaceTournamentReward)
        if (reward.raceType == type) return reward;
    return {};
}

// This and the three getters below read a field of the looked-up copy, so an unknown type yields
// the empty record's value.
int GameManagers::GetRaceTournamentBeginLevel(RaceTournamentType type) const {
    return GetRaceTournament(type).beginLevel;
}
int GameManagers::GetRaceTournamentCoin(RaceTournamentType type) const {
    return GetRaceTournament(type).coin;
}
int GameManagers::GetRaceTournamentTime(RaceTournamentType type) const {
    return GetRaceTournament(type).time;
}
int GameManagers::GetRaceTournamentTargetLevel(RaceTournamentType type) const {
    return GetRaceTournament(type).targetLevel;
}

}  // namespace gb
