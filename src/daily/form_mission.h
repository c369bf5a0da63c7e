#pragma once
// The missions and achievements screen: the counters that play and spending feed.

#include "platform/core/component.h"

namespace gb {

class FormMission : public Component {
public:
    // Adds to a group's achievement record; nothing during an island mini game. Group 7 counts coins spent.
    // TODO: daily rewards fills this in.
    static void AddAchievement(int groupLevel, int addValue) {
        (void)groupLevel;
        (void)addValue;
    }
    // Adds to today's mission of a group.
    // TODO: daily rewards fills this in.
    static void AddMissionDaily(int group, int addValue) { (void)group, (void)addValue; }
    // Reread the achievement and daily-mission files and refill their rows with the saved progress.
    // TODO: daily rewards fills these in.
    static void LoadDataAchievement() {}
    static void LoadDataDailyMission() {}
    static int CountAchievementFinish() { return 0; }
    static int CountDailyMissionFinish() { return 0; }
};

}  // namespace gb
