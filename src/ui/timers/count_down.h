#pragma once
// One saved countdown of CountDownTimes: its key, its length and unit, its label and its done event. The list
// holds copies; every operation reads an entry, changes the copy and stores it back.

#include <string>

#include "data/design/times.h"
#include "platform/system/date_time.h"
#include "platform/ui/event_list.h"
#include "platform/ui/text.h"

namespace gb {

struct CountDown {
    std::string keyName;  // the saved end time; the remainder of a paused one is under keyName + "On"
    Times type = Times::Seconds;
    bool runOffGame = true;      // false: the countdown pauses while the game is closed
    float initTime = 0;          // full length in units of type
    Ref<Text> txtCountDownTime;  // shown while it runs, hidden when it is over; may be empty
    bool showMore = false;
    bool isRun = false;
    bool isDone = false;
    double countDownTime = 0;                          // seconds left
    int day = 0, hours = 0, minutes = 0, seconds = 0;  // the parts last shown
    Ticks stepTime{0};                                 // now minus the end, as found by the restore
    EventList<> DoneCountDown;
};

}  // namespace gb
