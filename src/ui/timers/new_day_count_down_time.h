#pragma once
// The time left until the next midnight of the game clock, and an event once per day of the year: each time its
// object becomes active, and when its countdown runs out while shown. The day it last fired is saved under Key.

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/system/date_time.h"
#include "platform/ui/event_list.h"
#include "platform/ui/text.h"

namespace gb {

class NewDayCountDownTime : public Component {
public:
    std::string Key;
    bool isShowTime = false;
    Ref<Text> txtShowTime;
    EventList<> EventNewDay;
    int hours = 0, minutes = 0, seconds = 0;
    Ticks remainingTime{0};
    double timeTotal = 0;

    virtual void SetKey(std::string_view key) { Key = std::string(key); }
    void Init();
    // True, after raising EventNewDay, on the first call of a day of the year.
    bool CheckNewDay();
    void TimeCountDown();

protected:
    void on_enable() override {
        Init();
        CheckNewDay();
    }
    void update() override {
        if (isShowTime) TimeCountDown();
    }
};

}  // namespace gb
