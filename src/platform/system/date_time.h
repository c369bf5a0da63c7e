#pragma once
// Instants and calendar readings, to 100 ns: the precision of saved date texts and time spans.
//
//   SystemTime  an instant, on the universal-time calendar
//   LocalTime   a calendar reading with no zone of its own; the device's zone when it came from a clock

#include <chrono>
#include <cstdint>

namespace gb {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using SystemTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

// The earliest reading, 1/1/0001 12:00:00 AM: what an unset date holds.
inline constexpr LocalTime kZeroDate{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

// The calendar reading of an instant in the device's time zone, and back. A reading that a change to summer time
// skips is taken as the zone's offset before the change.
LocalTime to_local(SystemTime instant);
SystemTime from_local(LocalTime reading);

}  // namespace gb
