#pragma once
// Uniform picks: one element of a list, or several distinct ones. Draws come from the gameplay random stream, so
// the same seed repeats a run. An empty list is a caller's error and throws std::out_of_range.

#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/system/random.h"
#include "ui/tools/random_list.h"

namespace gb {

class RandomTools {
public:
    template <class T>
    static T PickRandom(const std::vector<T>& values) {
        return detail::uniform_pick(values);
    }

    // num_values distinct elements in random order by a partial shuffle. Asked for all of them or more, it gives one
    // fewer than there are, as the daily tasks have always drawn.
    template <class T>
    static std::vector<T> PickRandom(const std::vector<T>& values, int num_values) {
        const int n = static_cast<int>(values.size());
        const int count = num_values < n ? num_values : n - 1;
        std::vector<int> order(values.size());
        std::iota(order.begin(), order.end(), 0);
        std::vector<T> picked;
        for (int i = 0; i < count; ++i) {
            std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(Random::range(i, n))]);
            picked.push_back(values[static_cast<size_t>(order[static_cast<size_t>(i)])]);
        }
        return picked;
    }
};

struct ListExt {
    template <class T>
    static T randomElement(const std::vector<T>& list) {
        return detail::uniform_pick(list);
    }
};

}  // namespace gb
