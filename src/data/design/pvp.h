#pragma once
// A duel: one per level that has one. A row's position is part of the save (its done flag), so rows are only
// ever appended.

#include <vector>

#include "data/boost_type.h"

namespace gb {

struct PVPReward {
    BoostType Type = BoostType::None;
    int Number = 0;
};

struct PVP {
    int Level = 0;
    int Coin = 0;       // entry fee, refundable
    int RivalBall = 0;  // the rival's result in bubbles
    std::vector<PVPReward> Rewards;
};

}  // namespace gb
