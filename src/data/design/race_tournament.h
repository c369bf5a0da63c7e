#pragma once
// Race tournaments: the races in order, their rewards by place, and the curves that pace the rivals.

#include <vector>

#include "data/boost_type.h"

namespace gb {

// None, then RaceTournament1 to RaceTournament40 with the values 1 to 40.
enum class RaceTournamentType : int { None = 0 };
inline constexpr int kRaceTournamentTypes = 40;

struct RaceTournament {
    RaceTournamentType type = RaceTournamentType::None;
    int time = 0;  // length in hours
    int coin = 0;  // entry fee
    int beginLevel = 0;
    int targetLevel = 0;
};

struct RaceTournamentRewardSimple {
    BoostType Type = BoostType::None;
    int Number = 0;
};

struct RaceTournamentReward {
    RaceTournamentType raceType = RaceTournamentType::None;
    std::vector<RaceTournamentRewardSimple> lstRank1Reward, lstRank2Reward, lstRank3Reward, lstRankNormal;
};

struct RankSimpleBase {
    int RankMax = 0;       // the best place the player can hold in the phase
    float TimeFactor = 0;  // the phase's end, a fraction of the race's length
};

struct RankRaceTournamentBase {
    int X = 0, Y = 0, MAX = 0;  // level thresholds of the place rule
    std::vector<RankSimpleBase> lstRankBase;
};

}  // namespace gb
