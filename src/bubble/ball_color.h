#pragma once
// The kind of a bubble, also the tile value of a level file: 0 random, 1 to 6 the plain colours.

#include <cstdint>

namespace gb {

// TODO: the bubble-kinds branch fills this in (the other kinds).
enum class BallColor : int32_t { random = 0, blue = 1, green = 2, red = 3, yellow = 4, violet = 5, pink = 6 };

}  // namespace gb
