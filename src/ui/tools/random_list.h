#pragma once
// A uniformly chosen element of a list, from the engine's random source.

#include <vector>

#include "platform/system/random.h"

namespace gb {

class RandomList {
public:
    // Every element with equal chance; the list must not be empty.
    // TODO: the services branch fills this in.
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        return list.at(static_cast<size_t>(Random::range(0, static_cast<int>(list.size()))));
    }
};

}  // namespace gb
