#pragma once
// A once-a-second countdown kept for scenes: a moment saved under a key as "day:hour:minute:second" (the device's
// local time corrected by the tamper-resistant clock), and a label counting down from it that calls reset at its
// end or when the day has changed.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace gb {

class Text;

class TimeHandler : public Component {
public:
    std::string strhour, strminute, strsecond;  // the pieces of the last label

    static void SetTime(std::string_view key);
    // Reads the moment under key: on another day of the month it clears the key and calls reset; on the same day
    // it counts down the seconds left, in the daily mode until the end of the saved moment's day, otherwise
    // timeEnd seconds from the saved moment. Throws std::invalid_argument, after a log line, for an unreadable
    // moment.
    void LoadTimeToReset(std::string key, int timeEnd, bool isTimedaily, Text* txtTime, std::function<void()> reset);
    Routine CountDownTimer(int timeRemaining, Ref<Text> txt_Time, std::string key, std::function<void()> reset);
};

}  // namespace gb
