// A few minutes of the random player from each kept save: no command or callback fails and no screen is left
// without a way on. The long run (docs/robustness.md) plays the same player for hours and also checks the memory.

#include "robust/random_player.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "../level/level_file.h"

namespace gb::robust {
namespace {

constexpr double kGameSeconds = 240;

struct RandomPlayerRun : ::testing::TestWithParam<int> {};

TEST_P(RandomPlayerRun, PlaysWithoutAFaultOrADeadEnd) {
    const int level = GetParam();
    const auto save = gb::testing::own_folder("random-player-" + std::to_string(level));
    std::filesystem::remove_all(save);
    prepare_save(save, level);
    const PlayReport report =
        RandomPlayer({.save = save, .seed = static_cast<uint64_t>(level), .game_seconds = kGameSeconds}).play();
    EXPECT_TRUE(report.faults.empty()) << ::testing::PrintToString(report.faults);
    EXPECT_GE(report.game_seconds, kGameSeconds);
    EXPECT_GT(report.actions, 50);
    std::filesystem::remove_all(save);
}

INSTANTIATE_TEST_SUITE_P(KeptSaves, RandomPlayerRun, ::testing::Values(1, 23, 100, 600, 1210));

}  // namespace
}  // namespace gb::robust
