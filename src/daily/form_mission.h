#pragma once
// The missions and achievements screen: the counters that play and spending feed.

#include "platform/core/component.h"

namespace gb {

class FormMission : public Component {
public:
    // Adds to a group's achievement record; nothing during an island mini game. Group 7 counts coins spent.
    // TODO: the daily-rewards branch fills this in.
    static void AddAchievement(int groupLevel, int addValue) {
        (void)groupLevel;
        (void)addValue;
    }
    // Adds to today's daily mission of a group; nothing during an island mini game.
    // TODO: the daily-rewards branch fills this in.
    static void AddMissionDaily(int group, int addValue) {
        (void)group;
        (void)addValue;
    }
    // Reread the achievement and daily-mission files and refill their rows with the saved progress.
    // TODO: the daily-rewards branch fills this in.
    void LoadDataAchievement() {}
    void LoadDataDailyMission() {}
};

}  // namespace gb
