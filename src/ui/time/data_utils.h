#pragma once
// Whole days and seconds since the game's epochs, and a stable insertion sort. Dates are compared as calendar
// readings, without converting between zones.

#include <functional>
#include <vector>

#include "platform/system/date_time.h"

namespace gb {

class DataUtils {
public:
    // Whole days from 2019-05-19 00:00, rounded down (negative before it).
    static int ToEpochDays(LocalTime d);
    static int ToEpochDays(LocalTime d, LocalTime timeStart);
    // Whole seconds from 2019-05-22 00:00, rounded down.
    static int ToEpochSeconds(LocalTime d);

    // A sorted copy; stable with a strict comparer (true when a belongs before b).
    template <class T>
    static std::vector<T> InsertionSort(const std::vector<T>& toSort,
                                        const std::function<bool(const T&, const T&)>& comparer) {
        std::vector<T> sorted;
        for (const T& element : toSort) {
            sorted.push_back(element);
            for (size_t j = sorted.size() - 1; j-- > 0;)
                if (comparer(sorted[j + 1], sorted[j])) std::swap(sorted[j], sorted[j + 1]);
        }
        return sorted;
    }
};

}  // namespace gb
