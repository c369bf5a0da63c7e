// The long run's memory check: which samples it judges and what growth fails it.

#include "robust/memory_check.h"

#include <gtest/gtest.h>

namespace gb::robust {
namespace {

// Samples a minute apart over an hour, the resident size rising from `from` to `to` MB and the heap in use from
// `heap_from` to `heap_to`.
std::vector<MemorySample> rising(float from, float to, float heap_from = 20, float heap_to = 21) {
    std::vector<MemorySample> samples;
    for (int minute = 1; minute <= 60; ++minute) {
        const float part = static_cast<float>(minute) / 60;
        samples.push_back({minute * 60.0, from + (to - from) * part, heap_from + (heap_to - heap_from) * part});
    }
    return samples;
}

std::vector<MemorySample> with_peak(std::vector<MemorySample> samples, size_t at, float mb) {
    samples[at].resident_mb = mb;
    return samples;
}

TEST(MemoryCheck, JudgesPlayWithoutRelaunchesAndTheGapsBetweenLaunchesWithThem) {
    if (!kMemoryMeasured) GTEST_SKIP() << "the resident size is not measured under the address sanitizer";
    struct Case {
        const char* name;
        std::vector<MemorySample> play, between;
        bool ok, between_launches;
    };
    const Case cases[] = {
        {"flat play", rising(250, 252), {}, true, false},
        {"play that grows", rising(250, 350), {}, false, false},
        // The heap does not swing with the scene and the textures: a slower growth fails there, within the room the
        // resident size needs.
        {"a heap that grows under a steady resident size", rising(250, 270, 20, 60), {}, false, false},
        {"a fallback font face opened late", rising(250, 260, 20, 30), {}, true, false},
        // A big scene open at a late sample is no growth; the peak still shows it.
        {"a busy scene late", with_peak(rising(250, 252), 50, 335), {}, true, false},
        // A relaunch empties the caches; how full they got again says nothing of a leak.
        {"refills that peak late", rising(250, 350), rising(40, 41), true, true},
        {"launches that leave memory behind", rising(250, 260), rising(40, 140), false, true},
        // Each launch fills its heap again; between launches is what counts.
        {"a heap that refills in each launch", rising(250, 260, 20, 60), rising(40, 41), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayReport report;
        report.game_seconds = 3600;
        report.memory = c.play;
        report.memory_between_launches = c.between;
        const MemoryVerdict verdict = check_memory(report);
        EXPECT_EQ(verdict.ok, c.ok);
        EXPECT_EQ(verdict.between_launches, c.between_launches);
        EXPECT_FLOAT_EQ(verdict.peak_mb, std::ranges::max(c.play, {}, &MemorySample::resident_mb).resident_mb);
    }
}

}  // namespace
}  // namespace gb::robust
