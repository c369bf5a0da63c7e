#pragma once
// The random stream of looks: particles, shakes and lightning draw from it and nothing that changes play does, so
// effects never disturb the game's own random sequence. Seeded, so the same seed gives the same effects.

#include <cstdint>

namespace gb {

class CosmeticRandom {
public:
    static void seed(uint64_t seed);
    // From 0 to 1, both included.
    static float value();
    // From least to most, both included.
    static float range(float least, float most);
    // From least up to, not including, most; least when the range is empty.
    static int range(int least, int most);
};

}  // namespace gb
