#pragma once
// A uniformly chosen element of a list, from the gameplay random stream. An empty list is a caller's error and
// throws std::out_of_range.

#include <stdexcept>
#include <vector>

#include "platform/system/random.h"

namespace gb {

namespace detail {
template <class T>
const T& uniform_pick(const std::vector<T>& values) {
    if (values.empty()) throw std::out_of_range("a pick from an empty list");
    return values[static_cast<size_t>(Random::range(0, static_cast<int>(values.size())))];
}
}  // namespace detail

class RandomList {
public:
    // Every element with equal chance.
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        return detail::uniform_pick(list);
    }
};

}  // namespace gb
