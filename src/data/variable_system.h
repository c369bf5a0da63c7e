#pragma once
// The player's state, kept for the run and saved in the preferences.
// TODO: the whole store; so far only the switches that the screen kit reads and the game clock.

#include <chrono>

#include "platform/system/clock.h"

namespace gb {

class VariableSystem {
public:
    // Effects play only while isSound is on; music follows isMusic. Both are on until the state is loaded.
    static inline bool isSound = true;
    static inline bool isMusic = true;

    // The game clock: the tamper-resistant clock.
    // TODO: player-state fills this in.
    static LocalTime GetNow() { return Clock::trusted_local_now(); }
    // Day of the year of the game clock, 1 to 366.
    // TODO: player-state fills this in.
    static int DayOfYear() {
        using namespace std::chrono;
        const local_days today = floor<days>(GetNow());
        return static_cast<int>((today - local_days{year_month_day(today).year() / January / 1}).count()) + 1;
    }
};

}  // namespace gb
