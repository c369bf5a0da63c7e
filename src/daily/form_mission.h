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
    // Adds to a daily mission group's progress; nothing during an island mini game.
    // TODO: the daily-rewards branch fills this in.
    static void AddMissionDaily(int group, int n) {
        (void)group;
        (void)n;
    }
};

}  // namespace gb
