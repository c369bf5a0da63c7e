#pragma once
// Kinds of daily-challenge reward; numbered apart from BoostType.

namespace gb {

enum class DailyChallengeRewardType {
    Gold = 0,
    Telescope = 1,
    Rainbow = 2,
    Godsea = 3,
    SuperSwap = 4,
    UnlimitedLives = 5,
    LockDevil = 6,
    LockDead = 7,
    LocksubHolo = 8,
    None = 9,
};

}  // namespace gb
