#pragma once
// The scene "DailyChallenge": the level scene playing the day's story level, with the challenge's controller, its
// offer (reopened after a loss), its out-of-bubbles offer and its purchase cover.

namespace gb {

inline constexpr const char* kDailyChallengeScene = "DailyChallenge";

void add_daily_challenge_scene();

}  // namespace gb
