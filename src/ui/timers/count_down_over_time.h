#pragma once
// A repeating production timer (the island buildings). Its end time is saved under key; restored after the end
// has passed, it reports how many whole periods went by while the game was closed and keeps the rest, which the
// owner starts with RunRemainingTime. Each end of a period while the game runs raises eventDoneCountDown and stops
// the timer until the owner restarts it. A saved end time that cannot be read counts as missing.

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/system/date_time.h"
#include "platform/ui/event_list.h"
#include "platform/ui/text.h"
#include "ui/time/time_type.h"

namespace gb {

// Carries the number of whole periods that passed while the game was closed.
using DoneCountDownOutTimeEvent = EventList<int>;

class CountDownOverTime : public Component {
public:
    bool isSetEditor = false;
    std::string key;
    float timeInit = 0;  // one period, in units of type
    TimeType type = TimeType::Seconds;
    bool isShowText = false;
    Ref<Text> txtShow;  // may be empty
    EventList<> eventDoneCountDown;
    DoneCountDownOutTimeEvent eventDoneCountDownTimeOut;
    bool isDone = false, isRun = false;
    double countDownTime = 0;  // seconds left of the current period
    Ticks stepTime{0};
    int day = 0, hours = 0, minutes = 0, seconds = 0;
    double remainingTime = 0;  // seconds carried over from the time away

    // An empty key, a timeInit of 0 or less and the type None keep what is set.
    virtual void Init(std::string_view key, float timeInit, TimeType type);
    virtual void RunRemainingTime();
    virtual void ResetTime(float timeDelay);

    void ShowText();
    // Day: whole days left; Hours, Minutes, Seconds: that part of the time left; -1 for other units.
    int GetTime(TimeType unit) const;
    // Seconds per unit of type; Miniseconds and None count as seconds.
    float GetTimeFactor() const;
    void CountDownUpdate();
    void DoneCountDown();

protected:
    void update() override;

private:
    double period() const { return GetTimeFactor() * timeInit; }
    Routine IEResetTime(float timeDelay);
};

}  // namespace gb
