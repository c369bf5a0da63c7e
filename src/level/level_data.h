#pragma once
// The level file read into the level scene's static level data.

#include <array>

namespace gb {

class LevelData {
public:
    // The level's four start-booster codes (-1 for an empty slot).
    // TODO: the level-board branch fills this in.
    static inline std::array<int, 4> Boost{-1, -1, -1, -1};
};

}  // namespace gb
