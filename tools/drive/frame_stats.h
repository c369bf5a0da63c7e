#pragma once
// Frame times between two `stats` commands.

#include <algorithm>
#include <vector>

#include "drive/driver.h"

namespace gb::drive {

struct Driver::FrameStats {
    std::vector<float> milliseconds;
    int errors_before = 0;  // callback errors at the last report

    void add(float ms) { milliseconds.push_back(ms); }
    // The value below which the given share of frames fall.
    float percentile(float share) const {
        if (milliseconds.empty()) return 0;
        std::vector<float> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        const size_t at = std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<float>(sorted.size())));
        return sorted[at];
    }
    float max() const { return milliseconds.empty() ? 0 : *std::max_element(milliseconds.begin(), milliseconds.end()); }
};

}  // namespace gb::drive
