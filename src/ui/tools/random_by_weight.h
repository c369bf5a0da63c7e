#pragma once
// Weighted choices: a roulette over a weight array, and the game's few fixed weight sets. Draws come from the
// gameplay random stream.

#include <vector>

namespace gb {

class RandomByWeight {
public:
    int randomObjectIndex = 0;  // what ExampleRandom found
    std::vector<float> Example;
    // The weights of the latest fixed-set or list call; each such call replaces it.
    static inline std::vector<float> arrayOfRandom;

    // An index with chance proportional to its weight; a weight of 0 is never chosen by the walk, and the last index
    // takes what rounding leaves over. -1 for no weights.
    static int Choose(const std::vector<float>& probs);
    static int SpawnByWeight(const std::vector<float>& prob) { return Choose(prob); }
    static int RandomElement(const std::vector<int>& lstValue);
    static int RandomSixElement(float a, float b, float c, float d, float e, float f);
    int RandomTwoElement(int value1) const;
    int RandomTwoSetElement(float value1, float value2) const;
    int RandomWheel() const;
    int RandomHitState() const;
    void ExampleRandom();
    void arrayCreate(const std::vector<float>&, int) const {}
};

// The same roulette in the toolkit, summing its weights itself in single precision.
struct ProbCalculate {
    static int Choose(const std::vector<float>& probs);
};

}  // namespace gb
