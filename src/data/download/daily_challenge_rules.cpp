// The daily challenge: which entry serves the player's highest level, and the saved choice.

#include <algorithm>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "platform/base/log.h"

namespace gb {

namespace {
// The first entry whose story range holds the level wins, both ends included, so where ranges
// overlap the table order decides. Returns -1 when no range fits.
int EntryFor(const std::vector<DailyChallenge>& entries, int levelMax) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].LevelStoryMin <= levelMax && levelMax <= entries[i].LevelStoryMax) return static_cast<int>(i);
    return -1;
}
}  // namespace

void GameManagers::ResetVariableDailyChallenge() {
    VariableSystem::DailyChallengeReplay(false);
    // No table index is negative, so after this reset ChangeDailyChallenge sees a change as soon
    // as an entry fits, and the no-argument GetDailyChallenge loads nothing.
    VariableSystem::DailyChallenge(-2);
    VariableSystem::DailyChallengeLevel(-1);
    VariableSystem::DailyChallengeRandom(DailyChallengeRewardType::None);
}

void GameManagers::SetDailyChallenge() {
    const int index = EntryFor(lstDailyChallenge, VariableSystem::LevelMax());
    // Without a fitting entry both the current challenge and the saved index stay as they were.
    if (index < 0) return;
    dailyChallenge = lstDailyChallenge[static_cast<size_t>(index)];
    dailyChallenge.Init();
    VariableSystem::DailyChallenge(index);
    log::info("===============> Set daily challenge: {}", index);
}

// True only when the choice moved to another entry. With index 1 saved and a highest level now in
// entry 2's range, it loads and saves 2; a second call returns false.
bool GameManagers::ChangeDailyChallenge() {
    if (VariableSystem::DailyChallengeReplay() || lstDailyChallenge.empty()) return false;
    const int index = EntryFor(lstDailyChallenge, VariableSystem::LevelMax());
    if (index < 0) return false;
    const bool changed = index != VariableSystem::DailyChallenge();
    if (changed) {
        dailyChallenge = lstDailyChallenge[static_cast<size_t>(index)];
        dailyChallenge.Init();
        VariableSystem::DailyChallenge(index);
        log::info("===============> Change daily challenge to: {}", index);
    }
    log::info("===============> Change daily challenge: {}", changed ? "True" : "False");
    return changed;
}

// Rebuilds the run-time copy from the saved index, which may be negative or beyond the table.
void GameManagers::GetDailyChallenge() {
    const int index = VariableSystem::DailyChallenge();
    if (index < 0 || index >= static_cast<int>(lstDailyChallenge.size())) return;
    dailyChallenge = lstDailyChallenge[static_cast<size_t>(index)];
    dailyChallenge.Init();
}

// Matches the select range, not the story range that EntryFor uses, and returns the entry without
// calling Init.
DailyChallenge GameManagers::GetDailyChallenge(int level) const {
    for (const auto& entry : lstDailyChallenge)
        if (entry.LevelMinSelect <= level && level <= entry.LevelMaxSelect) return entry;
    return {};
}

int GameManagers::GetLevelStoryFromDailyChallengeLevel(int level) const {
    if (lstLevelDailyChallenge.empty()) return -1;
    const int last = static_cast<int>(lstLevelDailyChallenge.size()) - 1;
    // Levels count from 1 and are clamped: with five rows, level 0 reads row 0 and level 9 reads
    // row 4.
    return lstLevelDailyChallenge[static_cast<size_t>(std::clamp(level - 1, 0, last))];
}

}  // namespace gb
