/*
 * Produces repeatable random numbers from two generators that share one seed but not their state,
 * so draws from one never shift the other. Floats, integer ranges and points all come down to
 * below(), which may use up more than one raw output. The order and number of calls on a stream
 * therefore decide its later results.
 */
#include "platform/system/random.h"

#include <chrono>
#include <cmath>

namespace gb {

namespace {
// The value steps: 2^24 + 1 equally likely floats from 0 to 1, all exact.
constexpr uint64_t kValueSteps = 1u << 24;
// Derives the cosmetic stream's seed, so the two streams differ for every seed.
constexpr uint64_t kCosmeticSalt = 0x9e3779b97f4a7c15ull;

uint64_t split_mix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct Streams {
    uint64_t seed = 0;
    RandomStream gameplay{0};
    RandomStream cosmetic{kCosmeticSalt};
};

Streams& streams() {
    static Streams s;
    return s;
}
}  // namespace

void RandomStream::reseed(uint64_t seed) {
    // Each word comes from the next split_mix step, so the four can't all be zero, a state the
    // generator would never leave.
    for (auto& word : m_state) word = split_mix(seed);
}

// xoshiro256**
uint64_t RandomStream::next() {
    const uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    const uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
}

uint64_t RandomStream::below(uint64_t bound) {
    // Rejects the few draws at the top that would favour the low results.
    const uint64_t limit = -bound % bound;
    for (;;) {
        const uint64_t draw = next();
        // For bound 10, limit is 2^64 mod 10 = 6: draws 0 to 5 are repeated, and the rest split
        // evenly into tens.
        if (draw >= limit) return draw % bound;
    }
}

float RandomStream::value() {
    return static_cast<float>(below(kValueSteps + 1)) / static_cast<float>(kValueSteps);
}

int RandomStream::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first, since hi - lo can exceed an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(below(span)));
}

float RandomStream::range(float lo, float hi) {
    // lerp gives lo and hi exactly at 0 and 1.
    return std::lerp(lo, hi, value());
}

glm::vec2 RandomStream::inside_unit_circle() {
    for (;;) {
        // Braces fix the order, x drawn before y, which parentheses would not; a swap would change
        // seeded runs.
        const glm::vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

void Random::seed(uint64_t seed) {
    auto& s = streams();
    s.seed = seed;
    s.gameplay.reseed(seed);
    s.cosmetic.reseed(seed ^ kCosmeticSalt);
}

uint64_t Random::seed_from_clock() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

uint64_t Random::current_seed() {
    return streams().seed;
}
RandomStream& Random::gameplay() {
    return streams().gameplay;
}
RandomStream& Random::cosmetic() {
    return streams().cosmetic;
}

}  // namespace gb
