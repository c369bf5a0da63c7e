#pragma once
// The random source: a seeded gameplay stream, and a cosmetic stream of its own so that effects can't change how a
// level plays. The same seed gives the same run on every machine: the generator and every draw are written here,
// with no library distribution in between.

#include <cstdint>

#include <glm/vec2.hpp>

namespace gb {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) { reseed(seed); }
    void reseed(uint64_t seed);

    // [0, 1], both ends included.
    float value();
    // [lo, hi): hi excluded; lo when the range is empty (hi <= lo).
    int range(int lo, int hi);
    // Between lo and hi, both included.
    float range(float lo, float hi);
    // A point in the unit disc, edge included, every area equally likely.
    glm::vec2 inside_unit_circle();
    // [0, bound) for bound > 0, without bias.
    uint64_t below(uint64_t bound);
    uint64_t next();

private:
    uint64_t m_state[4];
};

class Random {
public:
    // Seeds both streams: --seed N, else seed_from_clock().
    static void seed(uint64_t seed);
    static uint64_t seed_from_clock();
    static uint64_t current_seed();

    static RandomStream& gameplay();
    static RandomStream& cosmetic();

    // The gameplay stream's draws.
    static float value() { return gameplay().value(); }
    static int range(int lo, int hi) { return gameplay().range(lo, hi); }
    static float range(float lo, float hi) { return gameplay().range(lo, hi); }
    static glm::vec2 inside_unit_circle() { return gameplay().inside_unit_circle(); }
};

}  // namespace gb
