// Daily challenges: the story level of each challenge level, and the entries that pick one for a highest level.

#include "data/design/design_names.h"
#include "data/design/design_readers.h"

namespace gb {

namespace {
DailyChallengeSimpleReward ReadSimpleReward(const TableField& row) {
    DailyChallengeSimpleReward reward;
    // choice gives the name's position in the list, which the cast takes as the enum value:
    // "Godsea" stands at 3 and Godsea is 3. The two orders must stay equal.
    reward.Type = static_cast<DailyChallengeRewardType>(row.at("Type").choice(DailyChallengeRewardTypeNames()));
    reward.Number = row.at("Number").integer(1);
    return reward;
}

// The flag decides which member is read. The other keeps its default, an empty list or (Gold, 0),
// and its field is not looked at.
DailyChallengeReward ReadReward(const TableField& row) {
    DailyChallengeReward reward;
    reward.IsRandomReward = row.at("IsRandomReward").flag();
    if (reward.IsRandomReward) {
        for (const TableField& item : row.list("lstRewardRandom"))
            reward.lstRewardRandom.push_back(ReadSimpleReward(item));
        if (reward.lstRewardRandom.empty()) row.at("lstRewardRandom").fail("is empty");
    } else {
        reward.Reward = ReadSimpleReward(row.at("Reward"));
    }
    return reward;
}

DailyChallenge ReadEntry(const TableField& row, int challengeLevels) {
    DailyChallenge entry;
    entry.LevelStoryMin = row.at("LevelStoryMin").integer(1);
    // The lower end just read is the least value allowed here, so a band cannot be reversed: after
    // 20, 20 passes and 19 is refused. LevelMinSelect and LevelMaxSelect are tied in the same way.
    entry.LevelStoryMax = row.at("LevelStoryMax").integer(entry.LevelStoryMin);
    entry.LevelMinSelect = row.at("LevelMinSelect").integer(1);
    entry.LevelMaxSelect = row.at("LevelMaxSelect").integer(entry.LevelMinSelect);
    // Challenge levels count from 1, so with 30 levels 30 is the last that passes and 31 fails.
    if (entry.LevelMaxSelect > challengeLevels) row.at("LevelMaxSelect").fail("is beyond lstLevelDailyChallenge");
    int random = 0;
    for (const TableField& item : row.list("lstDailyChallengeReward")) {
        entry.lstDailyChallengeReward.push_back(ReadReward(item));
        // The day's random kind is saved once, for one random reward.
        if (entry.lstDailyChallengeReward.back().IsRandomReward && ++random > 1)
            item.at("IsRandomReward").fail("a second random reward in one entry");
    }
    return entry;
}
}  // namespace

void ReadDailyChallenges(const TableField& root, DesignTables& tables) {
    tables.lstLevelDailyChallenge.clear();
    tables.lstDailyChallenge.clear();
    for (const TableField& level : root.list("lstLevelDailyChallenge"))
        tables.lstLevelDailyChallenge.push_back(level.integer(1));
    // The level list has to be read before the entries, since its length is the limit each entry's
    // range is checked against.
    const int challengeLevels = static_cast<int>(tables.lstLevelDailyChallenge.size());
    for (const TableField& row : root.list("lstDailyChallenge"))
        tables.lstDailyChallenge.push_back(ReadEntry(row, challengeLevels));
}

}  // namespace gb
