#pragma once
// Watch-video gift boxes: per level band, the gifts one of which is drawn by weight.

#include <vector>

namespace gb {

// Numbered apart from BoostType.
enum class RewardType {
    Gold = 0,
    BlueBallBoost = 1,
    GreenBallBoost = 2,
    RedBallBoost = 3,
    YellowBallBoost = 4,
    TenBallsBoost = 5,
    ThreeBallShow = 6,
    ShowMoreWay = 7,
    LockDevil = 8,
    LockDead = 9,
    RainBow = 10,
    Dragon = 11,
    LocksubHolo = 12,
    ThreeBallsBoost = 13,
    FiveBallsBoost = 14,
    UnLimitTimePlay = 15,
    None = 16,
};

struct GiftBox {
    RewardType type = RewardType::None;
    float probability = 0;  // weight
    int number = 0;
    bool isMinMax = false;  // a random amount from min to max instead of number
    int min = 0;
    int max = 0;
};

struct GiftBoxWatchVideo {
    std::vector<GiftBox> lstGiftBox;
};

}  // namespace gb
