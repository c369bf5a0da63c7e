#pragma once
// The level being played, as read from its file.

#include <array>

namespace gb {

class LevelData {
public:
    // TODO: the level-play branch fills these in.
    static inline std::array<float, 4> Value_Item{};  // partner-item charge per match: 0 red, 1 green, 2 blue, 3 yellow
    static inline std::array<bool, 4> Id_item{};      // partner item shown on this level, same index
    static inline int limitAmount = 0;                // moves left
};

}  // namespace gb
