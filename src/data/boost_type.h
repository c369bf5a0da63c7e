#pragma once
// Kinds of booster and reward, shared by the whole game. A member's name is also the saved key of its stock.

#include <string_view>

namespace gb {

enum class BoostType {
    BlueBallBoost = 0,
    GreenBallBoost = 1,
    RedBallBoost = 2,
    YellowBallBoost = 3,
    TenBallsBoost = 4,
    ThreeBallShow = 5,
    ShowMoreWay = 6,
    LockDevil = 7,
    LockDead = 8,
    RainBow = 9,
    Dragon = 10,
    LocksubHolo = 11,
    None = 12,
    ThreeBallsBoost = 13,
    FiveBallsBoost = 14,
    UnLimitTimePlay = 15,
    Gold = 16,
    RemoveAds = 17,
    Random = 18,
};

// The member's name ("Dragon"); empty for a value outside the enumeration.
std::string_view BoostTypeName(BoostType type);

}  // namespace gb
