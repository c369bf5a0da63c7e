#pragma once
// The race board's simulated field: where the player may stand by time and by progress, the first board of 20
// lines, and the reshuffle of the rivals around the player as the player climbs. Draws use the gameplay stream.

#include <string>
#include <vector>

#include "data/design/race_tournament.h"
#include "data/rank.h"

namespace gb {

inline constexpr int kRaceLines = 20;
inline constexpr int kRaceRivals = kRaceLines - 1;

// The best place the player may hold `elapsed` seconds into a race of `total` seconds.
int BestPlaceAllowed(const RankRaceTournamentBase& base, double total, double elapsed);
// The place that the player's highest level earns; at or below X a draw above the saved place, never above 5th.
int PlaceByProgress(const RankRaceTournamentBase& base, int level, int savedPlace);
// The two together: the worse of them, at most 20th.
int RankUser(const RankRaceTournamentBase& base, int level, int savedPlace, double total, double elapsed);

// The player's line as the board shows it: the name, with "ME" for none.
Rank PlayerLine(const std::string& name, int level);

// A new board: the player at a drawn place from 4 to 20 (returned in `place`), everyone at the begin level + 1.
std::vector<Rank> FirstRanking(int beginLevel, const std::string& playerName, int avatarCount, int& place);

// Rivals still racing near the player at `level` of a race from `begin` to `target`.
int RivalsInPlay(int level, int begin, int target);

// Draws one line uniformly from `pool` and takes it out.
Rank RandomBots(std::vector<Rank>& pool);

// The top section: the rivals of `top` drawn into the places around the player's line at `index`, their levels
// raised to keep pace and, above the player, at least the player's level.
std::vector<Rank> SortRank(const std::vector<Rank>& top, const Rank& player, int index);

// A reshuffled board for the player now at `place` with `level`; `saved` is the board of 20 lines whose player
// line stands at `savedPlace`.
std::vector<Rank> ReRank(const std::vector<Rank>& saved, int savedPlace, int place, const Rank& player, int begin,
                         int target);

// "st", "nd", "rd" or "th" in English; the place's suffix in the player's language once the texts are read.
std::string PlaceSuffix(int place);

}  // namespace gb
