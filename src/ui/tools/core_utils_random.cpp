// The random helpers of CoreUtils, on the gameplay stream so that a seed repeats a run.

#include <numeric>
#include <vector>

#include "platform/system/random.h"
#include "ui/tools/bot_names.h"
#include "ui/tools/core_utils.h"

namespace gb {

namespace {
constexpr float kLowestRoll = 0.001f;
}  // namespace

int CoreUtils::Random(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Random::gameplay().below(
                                      static_cast<uint64_t>(static_cast<int64_t>(max) - min + 1))));
}

int CoreUtils::RollChance(const std::vector<float>& chances) {
    const float total = std::accumulate(chances.begin(), chances.end(), 0.0f);
    const float roll = Random::range(kLowestRoll, total);
    float sum = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        if (sum >= roll) return static_cast<int>(i);
    }
    return -1;
}

int CoreUtils::RollEqualChance(int totalChances) {
    if (totalChances <= 0) return -1;
    return RollChance(std::vector<float>(static_cast<size_t>(totalChances), 1.0f / static_cast<float>(totalChances)));
}

std::string CoreUtils::RandomName() {
    const std::vector<std::string_view>& first = bot_names::first_names();
    const std::vector<std::string_view>& family = bot_names::family_names();
    const auto& one = first[static_cast<size_t>(Random::range(0, static_cast<int>(first.size())))];
    const auto& two = family[static_cast<size_t>(Random::range(0, static_cast<int>(family.size())))];
    return std::string(one) + " " + std::string(two);
}

}  // namespace gb
