#pragma once
// Two sequence helpers: an action on each element, and a lazy filter.

#include <functional>
#include <ranges>
#include <utility>

namespace gb {

struct Extensions {
    template <std::ranges::input_range R, class F>
    static void ForEach(R&& sequence, F action) {
        for (auto&& element : sequence) action(element);
    }
};

struct MyLinq {
    // The elements for which predicate holds, in order, computed as they are read.
    template <std::ranges::viewable_range R, class P>
    static auto MyWhere(R&& source, P predicate) {
        return std::views::filter(std::forward<R>(source), std::move(predicate));
    }
};

}  // namespace gb
