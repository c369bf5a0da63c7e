/*
 * Init measures the time to midnight from the game clock, and TimeCountDown then runs it down with
 * frame time until it is used up and measured anew. The day check is separate and relies on the
 * saved day number, so running it more than once on a day raises one event.
 */
#include "ui/timers/new_day_count_down_time.h"

#include <chrono>

#include <fmt/format.h>

#include "data/variable_system.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "ui/timers/timer_texts.h"

namespace gb {

void NewDayCountDownTime::Init() {
    const LocalTime now = VariableSystem::GetNow();
    // At 21:30 this gives 24 h - 21.5 h = 2.5 h, or 9000 s; at midnight exactly it gives the full
    // 24 h.
    remainingTime =
        std::chrono::duration_cast<Ticks>(std::chrono::hours(24)) - (now - std::chrono::floor<std::chrono::days>(now));
    timeTotal = timers::total_seconds(remainingTime);
}

bool NewDayCountDownTime::CheckNewDay() {
    const int today = VariableSystem::DayOfYear();
    if (Prefs::has(Key) && Prefs::get_int(Key) == today) return false;
    // Saved before the event, so a listener that calls CheckNewDay again gets false instead of a
    // second event.
    Prefs::set_int(Key, today);
    EventNewDay.raise(*this);
    return true;
}

void NewDayCountDownTime::TimeCountDown() {
    // Without a label nothing is counted, so midnight is not noticed here either.
    if (!txtShowTime) return;
    if (timeTotal <= 0) {
        // Measuring again first gives timeTotal a new value from the clock; if frame time ran
        // ahead and midnight has not come, the short rest is counted and the check is made again.
        Init();
        CheckNewDay();
        return;
    }
    timeTotal -= Time::delta;
    const timers::Parts parts = timers::parts_of(timeTotal);
    hours = parts.hours, minutes = parts.minutes, seconds = parts.seconds;
    txtShowTime->set_text(fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds));
}

}  // namespace gb
