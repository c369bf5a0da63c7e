#pragma once
// The level being played, read from its level file.

#include <array>

namespace gb {

class LevelData {
public:
    // TODO: the level-board branch fills this in (reading the file, tiles, colours, weights).
    static inline float target_num = 0;
    static inline float MaxAmount = 0;
    static inline float limitAmount = 40;
    static inline float WinAmount = 0;
    // Partner items by item index: 0 red, 1 green, 2 blue, 3 yellow.
    static inline std::array<float, 4> Value_Item{};
    static inline std::array<bool, 4> Id_item{};

    static float LimitAmount() { return limitAmount; }
    static void LimitAmount(float value) { limitAmount = value < 0 ? 0 : value; }
};

}  // namespace gb
