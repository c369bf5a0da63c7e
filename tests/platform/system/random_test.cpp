/*
 * Checks the seeded random streams: that a seed repeats its run, that cosmetic draws leave
 * gameplay draws alone, and which ends each kind of range includes. The first test uses the shared
 * streams behind Random, while the others build their own with fixed seeds, so their draws do not
 * depend on test order.
 */
#include "platform/system/random.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace gb {
namespace {

TEST(Random, SameSeedSameRunAndTheCosmeticStreamApart) {
    auto draw = [] {
        std::vector<float> gameplay;
        gameplay.reserve(100);
        for (int i = 0; i < 100; ++i) gameplay.push_back(Random::value());
        return gameplay;
    };
    Random::seed(42);
    const auto first = draw();
    Random::seed(42);
    // If both streams shared one state, these 37 draws would shift the gameplay run and the
    // comparison below would fail.
    for (int i = 0; i < 37; ++i) Random::cosmetic().value();  // effects draw as they please
    EXPECT_EQ(draw(), first);
    Random::seed(43);
    EXPECT_NE(draw(), first);
    Random::seed(42);
    EXPECT_NE(Random::cosmetic().value(), Random::gameplay().value());
}

TEST(Random, RangeSemantics) {
    RandomStream stream(7);
    struct IntCase {
        int lo, hi;
        std::set<int> every;  // each value a range can give
    };
    // The upper end is left out for whole numbers, so 0 to 3 gives 0, 1 and 2. Equal ends give
    // that one value, and so does 5 to 4.
    for (const IntCase& c : {IntCase{0, 3, {0, 1, 2}}, IntCase{-2, 0, {-2, -1}}, IntCase{5, 5, {5}}, IntCase{5, 4, {5}},
                             IntCase{0, 1, {0}}}) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(stream.range(c.lo, c.hi));
        EXPECT_EQ(seen, c.every) << c.lo << ".." << c.hi;
    }
    // The width of this range, 2^32 - 1, does not fit in an int, so a signed subtraction of the
    // ends would overflow.
    const int wide = stream.range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);

    float lowest = 1, highest = 0;
    for (int i = 0; i < 200; ++i) {
        const float f = stream.range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        const glm::vec2 p = stream.inside_unit_circle();
        EXPECT_LE(p.x * p.x + p.y * p.y, 1.0f);
        lowest = std::min(lowest, f - 2.0f);
        highest = std::max(highest, f - 2.0f);
    }
    // With 200 even draws, the chance that none falls in the lowest twentieth is 0.95^200, about 1
    // in 28,000.
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
    EXPECT_EQ(stream.range(0.1f, 0.1f), 0.1f);
}

TEST(Random, ValueReachesBothEnds) {
    // 2^24 + 1 steps: a few tens of millions of draws see both ends.
    RandomStream stream(1);
    bool zero = false, one = false;
    // Stops as soon as both ends were seen; the limit only bounds a run that misses one of them.
    for (int i = 0; i < 200'000'000 && !(zero && one); ++i) {
        const float v = stream.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        zero |= v == 0.0f;
        one |= v == 1.0f;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
}

}  // namespace
}  // namespace gb
