// The day's draw on a daily-challenge band: its level once a day, its random reward once a day, both kept in the
// saved state so that every later set-up of the same day rebuilds the same choice.

#include "data/design/daily_challenge.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "platform/system/random.h"

namespace gb {

namespace {
// A reward of zero Gold, the fallback for an empty list or an unmatched type.
constexpr DailyChallengeSimpleReward kNothing{DailyChallengeRewardType::Gold, 0};
}

// The loop runs to the end, so the last of several entries with the same type wins. A type that is
// not in the list gives kNothing.
DailyChallengeSimpleReward DailyChallengeReward::GetReward(DailyChallengeRewardType type) const {
    DailyChallengeSimpleReward found = kNothing;
    for (const DailyChallengeSimpleReward& candidate : lstRewardRandom)
        if (candidate.Type == type) found = candidate;
    return found;
}

DailyChallengeSimpleReward DailyChallengeReward::RewardRandom() const {
    if (lstRewardRandom.empty()) return kNothing;
    // The upper bound is excluded: a list of 3 draws index 0, 1 or 2.
    return lstRewardRandom[static_cast<size_t>(Random::range(0, static_cast<int>(lstRewardRandom.size())))];
}

void DailyChallenge::Init() {
    RandomLevelStory();
    SetDailyChallengeReward();
}

void DailyChallenge::RandomLevelStory() {
    // A saved level of 0 or less means none is drawn yet. DailyChallengeMain::WinGame saves -1,
    // which makes the next set-up draw again.
    if (VariableSystem::DailyChallengeLevel() <= 0) {
        LevelSelected = Random::range(LevelMinSelect, LevelMaxSelect + 1);  // both ends included
        VariableSystem::DailyChallengeLevel(LevelSelected);
    } else {
        LevelSelected = VariableSystem::DailyChallengeLevel();
    }
    auto managers = GameManagers::Instance();
    // The story level is looked up on every call and is not saved; -1 stands for no content
    // manager.
    LevelStorySelected = managers ? managers->GetLevelStoryFromDailyChallengeLevel(LevelSelected) : -1;
}

void DailyChallenge::SetDailyChallengeReward() {
    if (lstDailyChallengeReward.empty()) return;
    // Clearing first keeps a repeated Init from listing the rewards twice.
    lstDailyChallengeRewardSelected.clear();
    for (const DailyChallengeReward& reward : lstDailyChallengeReward) {
        if (!reward.IsRandomReward) {
            lstDailyChallengeRewardSelected.push_back(reward.Reward);
            continue;
        }
        // One saved type serves the whole challenge and is read anew for each random reward. The
        // first draw saves its type, and a later set-up finds the amount again through GetReward,
        // so only the type needs saving.
        const DailyChallengeRewardType saved = VariableSystem::DailyChallengeRandom();
        if (saved == DailyChallengeRewardType::None) {
            const DailyChallengeSimpleReward drawn = reward.RewardRandom();
            VariableSystem::DailyChallengeRandom(drawn.Type);
            lstDailyChallengeRewardSelected.push_back(drawn);
        } else {
            lstDailyChallengeRewardSelected.push_back(reward.GetReward(saved));
        }
    }
}

}  // namespace gb
