#pragma once
// Whether the memory of a long run stopped growing after its warm-up.
//
// The first quarter of the run is its warm-up: every scene, atlas, font size and pooled effect that play reaches is
// loaded then, and the allocator's arenas settle. The median sample of the run's second quarter is compared with the
// median of its last quarter; a leak of even a few kilobytes an action shows there, since the last quarter comes
// after hundreds of thousands of actions, while the scene that happens to be open at a sample, which moves the resident
// size by a hundred megabytes and more, moves a median no more than one sample's worth. kMemoryGrowthMb leaves
// room for what is still first seen late in a run (a world theme's atlas is about 4 MB decoded) and for the allocator's
// fragmentation.
//
// The heap in use (its blocks less those mapped apart, mostly textures) is compared the same way, within
// kHeapGrowthMb: it does not swing with the scene or the textures, so a growth a few times smaller shows there. What
// it takes late in a run is a fallback font face first needed then (about 5 MB with its shaping tables, one for each
// form of Chinese characters) and the faces' measures of new sizes and pairs of characters (0.1 to 0.15 MB a game
// hour).
//
// A relaunch frees the scene, the atlases and every cache with the driver, so in a run that relaunches, the memory
// during play tells only how far the caches filled again since the last relaunch (up to the kept textures' cap), and
// its highest sample in a quarter is the fullest of a hundred refills. There the heap in use between one driver and the
// next is compared instead: whatever a launch leaves behind adds up in it.

#include <algorithm>
#include <vector>

#include "robust/random_player.h"

namespace gb::robust {

inline constexpr float kMemoryGrowthMb = 48;
inline constexpr float kHeapGrowthMb = 16;

// The address sanitizer keeps freed memory in quarantine and grows its shadow as it goes, so the resident size says
// nothing of leaks there; its own leak check at exit does.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kMemoryMeasured = false;
#else
inline constexpr bool kMemoryMeasured = true;
#endif

struct Growth {
    float warm_mb = 0, late_mb = 0, growth_mb = 0;
};

struct MemoryVerdict {
    float warm_mb = 0, late_mb = 0, peak_mb = 0, growth_mb = 0;
    Growth heap;                    // of the heap in use during play; zero where it cannot be read
    bool between_launches = false;  // judged on the samples between relaunches
    bool ok = true;
};

inline float median(std::vector<float> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The median samples (of `field`) of the second and the last quarter of a run that ended at `end` seconds.
inline Growth compare_quarters(const std::vector<MemorySample>& samples, double end,
                               float MemorySample::*field = &MemorySample::resident_mb) {
    std::vector<float> warm, late;
    for (const MemorySample& s : samples) {
        const double part = end > 0 ? s.game_seconds / end : 1;
        if (part >= 0.25 && part < 0.5) warm.push_back(s.*field);
        if (part >= 0.75) late.push_back(s.*field);
    }
    Growth growth{.warm_mb = median(std::move(warm)), .late_mb = median(std::move(late))};
    growth.growth_mb = growth.warm_mb > 0 && growth.late_mb > 0 ? growth.late_mb - growth.warm_mb : 0;
    return growth;
}

inline MemoryVerdict check_memory(const PlayReport& report) {
    MemoryVerdict verdict;
    if (report.memory.empty()) return verdict;
    const double end = std::max(report.game_seconds, report.memory.back().game_seconds);
    for (const MemorySample& s : report.memory) verdict.peak_mb = std::max(verdict.peak_mb, s.resident_mb);
    verdict.between_launches = !report.memory_between_launches.empty();
    const Growth judged =
        compare_quarters(verdict.between_launches ? report.memory_between_launches : report.memory, end);
    verdict.warm_mb = judged.warm_mb;
    verdict.late_mb = judged.late_mb;
    verdict.growth_mb = judged.growth_mb;
    // Between relaunches the heap is what is judged already; during one launch it is judged besides the resident size.
    if (!verdict.between_launches) verdict.heap = compare_quarters(report.memory, end, &MemorySample::heap_mb);
    verdict.ok = !kMemoryMeasured || (verdict.growth_mb <= kMemoryGrowthMb && verdict.heap.growth_mb <= kHeapGrowthMb);
    return verdict;
}

}  // namespace gb::robust
