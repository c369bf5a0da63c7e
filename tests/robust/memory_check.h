#pragma once
// Whether the resident memory of a long run stopped growing after its warm-up.
//
// The first quarter of the run is its warm-up: every scene, atlas, font size and pooled effect that play reaches is
// loaded then, and the allocator's arenas settle. The median sample of the run's second quarter is compared with the
// median of its last quarter; a leak of even a few kilobytes an action shows there, since the last quarter comes
// after hundreds of thousands of actions, while the scene that happens to be open at a sample, which moves the resident
// size by a hundred megabytes and more, moves a median no more than one sample's worth. kMemoryGrowthMb leaves
// room for what is still first seen late in a run (a world theme's atlas is about 4 MB decoded) and for the allocator's
// fragmentation.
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

// The address sanitizer keeps freed memory in quarantine and grows its shadow as it goes, so the resident size says
// nothing of leaks there; its own leak check at exit does.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kMemoryMeasured = false;
#else
inline constexpr bool kMemoryMeasured = true;
#endif

struct MemoryVerdict {
    float warm_mb = 0, late_mb = 0, peak_mb = 0, growth_mb = 0;
    bool between_launches = false;  // judged on the samples between relaunches
    bool ok = true;
};

inline float median(std::vector<float> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The median samples of the second and the last quarter of a run that ended at `end` seconds.
inline void compare_quarters(const std::vector<MemorySample>& samples, double end, MemoryVerdict& verdict) {
    std::vector<float> warm, late;
    for (const MemorySample& s : samples) {
        const double part = end > 0 ? s.game_seconds / end : 1;
        if (part >= 0.25 && part < 0.5) warm.push_back(s.resident_mb);
        if (part >= 0.75) late.push_back(s.resident_mb);
    }
    verdict.warm_mb = median(std::move(warm));
    verdict.late_mb = median(std::move(late));
    verdict.growth_mb = verdict.warm_mb > 0 && verdict.late_mb > 0 ? verdict.late_mb - verdict.warm_mb : 0;
}

inline MemoryVerdict check_memory(const PlayReport& report) {
    MemoryVerdict verdict;
    if (report.memory.empty()) return verdict;
    const double end = std::max(report.game_seconds, report.memory.back().game_seconds);
    for (const MemorySample& s : report.memory) verdict.peak_mb = std::max(verdict.peak_mb, s.resident_mb);
    verdict.between_launches = !report.memory_between_launches.empty();
    compare_quarters(verdict.between_launches ? report.memory_between_launches : report.memory, end, verdict);
    verdict.ok = !kMemoryMeasured || verdict.growth_mb <= kMemoryGrowthMb;
    return verdict;
}

}  // namespace gb::robust
