#pragma once
// A daily-challenge entry: the band of highest levels it serves, the range its level is drawn from and its rewards;
// a prepared copy also holds the day's level, story level and rewards.

#include <vector>

#include "data/pack.h"

namespace gb {

struct DailyChallengeSimpleReward {
    DailyChallengeRewardType Type = DailyChallengeRewardType::Gold;
    int Number = 0;
};

struct DailyChallengeReward {
    bool IsRandomReward = false;
    std::vector<DailyChallengeSimpleReward> lstRewardRandom;  // the candidates of a random reward
    DailyChallengeSimpleReward Reward;                        // the fixed reward

    // The last candidate of that kind; (Gold, 0) when there is none.
    DailyChallengeSimpleReward GetReward(DailyChallengeRewardType type) const;
    // A candidate drawn uniformly; (Gold, 0) for an empty list.
    DailyChallengeSimpleReward RewardRandom() const;
};

struct DailyChallenge {
    int LevelStoryMin = 0, LevelStoryMax = 0;
    int LevelMinSelect = 0, LevelMaxSelect = 0;
    std::vector<DailyChallengeReward> lstDailyChallengeReward;
    // The day's values.
    int LevelSelected = 0;
    int LevelStorySelected = 0;
    std::vector<DailyChallengeSimpleReward> lstDailyChallengeRewardSelected;

    // Draws or takes again the day's level and random reward, in place (src/daily/daily_challenge_draw.cpp).
    void Init();
    void RandomLevelStory();
    void SetDailyChallengeReward();
};

}  // namespace gb
