#pragma once
// The timed packs offered on the map, and the reward kinds of the daily challenge.

namespace gb {

enum class PACK {
    None = 0,
    Island = 1,
    Sea = 2,
    Ocean = 3,
    Super = 4,
    RainbowSpecial = 5,
    DragonSpecial = 6,
    ShowMoreWaySpecial = 7,
    ThreeBallShowSpecial = 8,
};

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
