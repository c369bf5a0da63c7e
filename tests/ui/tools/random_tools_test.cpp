/*
 * Checks weighted and uniform random picks. The generator is seeded first, then the share of each
 * result over many draws is compared with its weight, or the picked elements are checked for being
 * distinct and complete.
 */
#include "ui/tools/random_tools.h"

#include <set>

#include <gtest/gtest.h>

#include "ui/tools/random_by_weight.h"

namespace gb {
namespace {

// Takes a plain function pointer, so the lambdas passed in cannot capture. A result outside the
// kinds, -1 included, makes at() throw instead of writing past the end.
std::vector<double> shares(int (*draw)(), size_t kinds, int rounds = 40000) {
    std::vector<double> counts(kinds);
    for (int i = 0; i < rounds; ++i) counts.at(static_cast<size_t>(draw())) += 1.0 / rounds;
    return counts;
}

TEST(RandomChoice, RouletteFollowsItsWeights) {
    Random::seed(3);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomByWeight::Choose({0, 0, 5}), 2);
    // With no weights there is nothing to choose, and the answer is -1.
    EXPECT_EQ(RandomByWeight::Choose({}), -1);
    EXPECT_EQ(ProbCalculate::Choose({0, 7}), 1);

    const auto hit = shares([] { return RandomByWeight().RandomHitState(); }, 4);
    // These are the weights 50, 15, 15 and 20 divided by their sum of 100.
    const double want[] = {0.5, 0.15, 0.15, 0.2};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(hit[i], want[i], 0.015) << i;
    // The weights of the latest draw stay in a static member shared by all instances, so the next
    // draw replaces them.
    EXPECT_EQ(RandomByWeight::arrayOfRandom, (std::vector<float>{50, 15, 15, 20}));

    // The argument is the first element's percentage; the second gets the remaining 70.
    const auto two = shares([] { return RandomByWeight().RandomTwoElement(30); }, 2);
    EXPECT_NEAR(two[0], 0.3, 0.015);
    EXPECT_EQ(RandomByWeight::RandomElement({0, 3, 0}), 1);
    EXPECT_EQ(RandomByWeight::arrayOfRandom, (std::vector<float>{0, 3, 0}));
}

TEST(RandomChoice, PicksAreDistinctAndReachTheLastElement) {
    Random::seed(4);
    const std::vector<int> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto four = RandomTools::PickRandom(ten, 4);
    EXPECT_EQ(four.size(), 4u);
    EXPECT_EQ(std::set(four.begin(), four.end()).size(), 4u);
    // Asked for all or more, one fewer comes back.
    const auto from_three = RandomTools::PickRandom(std::vector<int>{1, 2, 3}, 4);
    EXPECT_EQ(from_three.size(), 2u);
    EXPECT_NE(from_three[0], from_three[1]);
    // The same rule at its smallest: one asked of one gives none.
    EXPECT_TRUE(RandomTools::PickRandom(std::vector<int>{1}, 1).empty());

    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(RandomList::RandomElement(ten));
        seen.insert(ListExt::randomElement(ten));
        seen.insert(RandomTools::PickRandom(ten));
    }
    EXPECT_EQ(seen.size(), ten.size());
    // An empty list throws, so callers must check for one before drawing.
    EXPECT_THROW(RandomList::RandomElement(std::vector<int>{}), std::out_of_range);
}

}  // namespace
}  // namespace gb
