#pragma once
// The game's two clocks, in one place that the whole game asks.
//
//   device   the device's own time: what the player can change in the system settings
//   trusted  resists that: it runs on from a trusted base by monotonic time, so changing the device's time does not
//            move it
//
// Both read real time by default. With manual time (the driver, tests) they start at a given instant and move only
// with the loop's unscaled time and advance(), so a run repeats exactly.

#include <chrono>

#include "platform/system/date_time.h"

namespace gb {

class Clock {
public:
    static SystemTime device_now();
    static SystemTime trusted_now();
    static LocalTime device_local_now() { return to_local(device_now()); }
    static LocalTime trusted_local_now() { return to_local(trusted_now()); }
    // Device minus trusted, in whole seconds (towards zero).
    static std::chrono::seconds trusted_offset();

    // Both clocks read now from here on (the driver's --now).
    static void set_now(SystemTime now);
    // Moves the device clock only, as a player changing the time would (the driver's clock S).
    static void shift_device(Ticks by);

    // Clocks that start at start and follow the loop's unscaled time.
    static void use_manual_time(SystemTime start);
    // Manual time only: both clocks move on by this much without a frame (time spent in the background).
    static void advance(Ticks by);
    // Back to the machine's clocks, with no shift.
    static void use_real_time();
};

}  // namespace gb
