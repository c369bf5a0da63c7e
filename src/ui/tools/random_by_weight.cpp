/*
 * Picks an index by weight: the weights are summed and handed to roulette(), which scales one
 * random value by that sum and walks the list. Draws through with_fixed() also leave their weights
 * in the shared arrayOfRandom.
 */
#include "ui/tools/random_by_weight.h"

#include <numeric>

#include "platform/base/log.h"
#include "platform/system/random.h"

namespace gb {

namespace {
// The sum is 99, so a weight of 25 stands for 25/99, about 25.3%.
const std::vector<float> kWheel = {1, 4, 10, 5, 7, 7, 8, 7, 25, 25};
const std::vector<float> kHitState = {50, 15, 15, 20};
const std::vector<float> kExample = {10, 20, 30, 40};

int roulette(const std::vector<float>& probs, float total) {
    if (probs.empty()) return -1;
    // With kHitState and a draw of 0.7, r starts at 70, falls to 20, then to 5, and 5 < 15 picks
    // index 2.
    float r = total * Random::value();
    for (size_t i = 0; i < probs.size(); ++i) {
        if (r < probs[i]) return static_cast<int>(i);
        r -= probs[i];
    }
    // Weights that are all 0 also end here.
    return static_cast<int>(probs.size()) - 1;
}

int with_fixed(const std::vector<float>& weights) {
    RandomByWeight::arrayOfRandom = weights;
    return RandomByWeight::Choose(weights);
}
}  // namespace

int RandomByWeight::Choose(const std::vector<float>& probs) {
    return roulette(probs, std::accumulate(probs.begin(), probs.end(), 0.0f));
}

int ProbCalculate::Choose(const std::vector<float>& probs) {
    float total = 0;
    for (float p : probs) total += p;
    return roulette(probs, total);
}

int RandomByWeight::RandomElement(const std::vector<int>& lstValue) {
    return with_fixed(std::vector<float>(lstValue.begin(), lstValue.end()));
}

int RandomByWeight::RandomSixElement(float a, float b, float c, float d, float e, float f) {
    return Choose({a, b, c, d, e, f});
}

int RandomByWeight::RandomTwoElement(int value1) const {
    // value1 is a percentage: 30 gives index 0 a 30% chance and index 1 the other 70%.
    return Choose({static_cast<float>(value1), static_cast<float>(100 - value1)});
}

int RandomByWeight::RandomTwoSetElement(float value1, float value2) const {
    return Choose({value1, value2});
}

int RandomByWeight::RandomWheel() const {
    return with_fixed(kWheel);
}

int RandomByWeight::RandomHitState() const {
    return with_fixed(kHitState);
}

void RandomByWeight::ExampleRandom() {
    Example = kExample;
    randomObjectIndex = Choose(Example);
    log::debug("{}", randomObjectIndex);
}

}  // namespace gb
