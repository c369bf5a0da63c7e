#pragma once
// The play-time counter of the daily missions: one kept object for the whole run, which counts every whole minute
// of the run into mission group 7. A second one removes itself.

#include "platform/core/component.h"

namespace gb {

class TimerManager : public Component {
public:
    static inline Ref<TimerManager> Instance;
    // Minutes played count only once the menu's start step has run.
    static inline bool isCanCheck = false;

    float countTime = 0;  // seconds since this counter was made
    int minute = 0;       // whole minutes of countTime
    int flagPoint = 0;    // the last minute already counted

    void CheckMission();

protected:
    void awake() override;
    void update() override;
    void on_destroy() override;
};

// Makes the kept counter when there is none.
void add_timer_manager();

}  // namespace gb
