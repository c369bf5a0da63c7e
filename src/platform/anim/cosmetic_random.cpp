/*
 * Steps one global state per draw and maps the 64-bit output to a range, so the order of calls
 * decides who gets which number.
 */
#include "platform/anim/cosmetic_random.h"

namespace gb {

namespace {
constexpr uint64_t kDefaultSeed = 0x9e3779b97f4a7c15ull;
uint64_t g_state = kDefaultSeed;

// splitmix64: small, fast and good enough for looks.
uint64_t next() {
    uint64_t z = (g_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

void CosmeticRandom::seed(uint64_t seed) {
    g_state = seed;
}

float CosmeticRandom::value() {
    // A float holds each integer up to 2^24 exactly, and the modulus of kSteps + 1 lets the result
    // reach 1.
    constexpr uint32_t kSteps = (1u << 24);
    return static_cast<float>(next() % (kSteps + 1)) / static_cast<float>(kSteps);
}

float CosmeticRandom::range(float least, float most) {
    return least + (most - least) * value();
}

int CosmeticRandom::range(int least, int most) {
    // Also keeps the modulus below from being zero.
    if (most <= least) return least;
    return least + static_cast<int>(next() % static_cast<uint64_t>(most - least));
}

}  // namespace gb
