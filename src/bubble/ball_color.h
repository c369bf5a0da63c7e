#pragma once
// The kind of a bubble, also the tile value of a level file: 0 random, 1 to 159 the kinds.

#include <cstdint>

namespace gb {

// TODO: the bubble branch fills this in (every member of the kind catalogue).
enum class BallColor : int32_t {
    random = 0,
    blue = 1,
    green = 2,
    red = 3,
    yellow = 4,
    violet = 5,
    pink = 6,
    blue_target = 7,
    item_sun = 14,
    blue_lock_2 = 34,
    ball_holo_clean1 = 109,
    ball_holo_clean9 = 117,
    dice_blue = 140,
    convolve_blue_1 = 148,
};

}  // namespace gb
