/*
 * Keeps two clocks over one shared state. In real mode trusted_now() counts steady time from a
 * base, while device_now() follows the system clock plus a shift. In manual mode both run from the
 * same start on the loop's unscaled time, and the shift alone separates them.
 */
#include "platform/system/clock.h"

#include "platform/core/time.h"

namespace gb {

namespace {
using std::chrono::duration_cast;

struct State {
    bool manual = false;
    SystemTime base{};  // real: trusted time at steady_base; manual: both clocks at the start
    std::chrono::steady_clock::time_point steady_base{};
    double loop_base = 0;  // manual: the loop's unscaled time at the start
    Ticks advanced{};      // manual: moved on without frames
    Ticks device_shift{};
    bool based = false;
};

State& state() {
    static State s;
    return s;
}

SystemTime system_now() {
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

void ensure_base() {
    auto& s = state();
    if (s.based) return;
    s.based = true;
    s.base = system_now();
    s.steady_base = std::chrono::steady_clock::now();
}

Ticks manual_elapsed() {
    const auto& s = state();
    // With loop_base 10, unscaled time 12 and 60 s advanced, the result is 62 s.
    return duration_cast<Ticks>(std::chrono::duration<double>(Time::unscaled_time - s.loop_base)) + s.advanced;
}
}  // namespace

SystemTime Clock::trusted_now() {
    ensure_base();
    const auto& s = state();
    if (s.manual) return s.base + manual_elapsed();
    // Steady time ignores changes to the device's clock made after the base was taken.
    return s.base + duration_cast<Ticks>(std::chrono::steady_clock::now() - s.steady_base);
}

SystemTime Clock::device_now() {
    ensure_base();
    const auto& s = state();
    if (s.manual) return s.base + manual_elapsed() + s.device_shift;
    return system_now() + s.device_shift;
}

std::chrono::seconds Clock::trusted_offset() {
    // The cast cuts towards zero: a difference of -1.9 s gives -1.
    return duration_cast<std::chrono::seconds>(device_now() - trusted_now());
}

void Clock::set_now(SystemTime now) {
    ensure_base();
    auto& s = state();
    if (s.manual) {
        s.base = now;
        s.loop_base = Time::unscaled_time;
        s.advanced = {};
        s.device_shift = {};
        return;
    }
    s.base = now;
    s.steady_base = std::chrono::steady_clock::now();
    // Replaces any earlier shift, so device_now() agrees with the new time too.
    s.device_shift = now - system_now();
}

void Clock::shift_device(Ticks by) {
    ensure_base();
    state().device_shift += by;
}

void Clock::use_manual_time(SystemTime start) {
    auto& s = state();
    s = State{};
    // Keeps ensure_base() from overwriting the start with system time.
    s.based = true;
    s.manual = true;
    s.base = start;
    s.loop_base = Time::unscaled_time;
}

void Clock::advance(Ticks by) {
    if (state().manual) state().advanced += by;
}

void Clock::use_real_time() {
    // Clears based as well, so the next reading takes a new base from the system clock.
    state() = State{};
}

}  // namespace gb
