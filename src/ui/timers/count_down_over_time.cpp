/*
 * Init compares the saved end with the game clock and sets the time left, after which update takes
 * the frame time off it until it runs out. Spans are now minus the end, so a positive one means
 * the end has passed and a negative one is time left. The saved end is written only when a period
 * or remainder starts, not while counting. After the done event the timer rests until isRun is set
 * again, which ResetTime does after its delay.
 */
#include "ui/timers/count_down_over_time.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/variable_system.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "ui/timers/timer_texts.h"

namespace gb {

float CountDownOverTime::GetTimeFactor() const {
    return static_cast<float>(SecondsPerUnit(type));
}

// Safe to call without a key only in the sense that the settings are stored and nothing starts;
// the clock is read and the flags are set once a key is known.
void CountDownOverTime::Init(std::string_view newKey, float newTimeInit, TimeType newType) {
    if (!newKey.empty()) key = std::string(newKey);
    if (newTimeInit > 0) timeInit = newTimeInit;
    if (newType != TimeType::None) type = newType;
    if (key.empty()) return;
    const LocalTime now = VariableSystem::GetNow();
    if (const auto end = timers::read_end_time(key)) {
        const Ticks span = now - *end;
        stepTime = span;
        // Whole periods are counted from the saved end: with a period of 3600 s and 9000 s gone
        // since then, listeners get 2 and 1800 s are kept. This branch does not set countDownTime
        // itself, so if it is still 0 afterwards, the next update raises eventDoneCountDown.
        if (span > Ticks::zero()) {
            const double away = timers::total_seconds(span), length = period();
            // A timer without a length has passed no whole period and keeps nothing.
            const double periods = length > 0 ? std::min(std::abs(std::trunc(away / length)), double{INT32_MAX}) : 0;
            // The count first, then the remainder: a handler that restarts at once starts what was kept before.
            eventDoneCountDownTimeOut.raise(*this, static_cast<int>(periods));
            remainingTime = length > 0 ? std::fmod(away, length) : 0;
        } else {
            // The span is zero or negative here; -90.7 s becomes 90 s left.
            countDownTime = std::abs(std::trunc(timers::total_seconds(span)));
        }
    } else {
        countDownTime = period();
        timers::save_end_time(key, now + timers::seconds_span(countDownTime));
        // Start from the whole seconds that the saved text holds.
        const LocalTime saved = timers::read_end_time(key).value_or(now);
        countDownTime = std::abs(std::trunc(timers::total_seconds(now - saved)));
    }
    isDone = false;
    isRun = true;
}

// Saves a new end as well, so that a later Init resumes this shortened period. isRun and isDone
// are not touched: on a stopped timer this call alone does not start the counting.
void CountDownOverTime::RunRemainingTime() {
    countDownTime = remainingTime;
    timers::save_end_time(key, VariableSystem::GetNow() + timers::seconds_span(remainingTime));
}

void CountDownOverTime::ResetTime(float timeDelay) {
    start_routine(IEResetTime(timeDelay));
}

// Nothing changes until the delay is over, and the period is worked out after it, so a timeInit or
// type set meanwhile counts.
Routine CountDownOverTime::IEResetTime(float timeDelay) {
    co_await gb::seconds(timeDelay);
    countDownTime = period();
    timers::save_end_time(key, VariableSystem::GetNow() + timers::seconds_span(countDownTime));
    if (txtShow) txtShow->object().set_active(true);
    isDone = false;
    isRun = true;
}

void CountDownOverTime::update() {
    if (!isRun) return;
    // The frame that brings the time to 0 or below still shows its label; the end is raised on the
    // following update.
    if (countDownTime > 0)
        CountDownUpdate();
    else
        DoneCountDown();
}

void CountDownOverTime::CountDownUpdate() {
    countDownTime -= Time::delta;
    // Each part is cut from the total: 93784 s give 1 day, 2 hours (26.05 mod 24), 3 minutes and 4
    // seconds. In the last frame t can fall slightly below 0, which truncation toward zero turns
    // into 0.
    const double t = countDownTime;
    day = static_cast<int>(std::trunc(t / 86400));
    hours = static_cast<int>(std::trunc(std::fmod(t / 3600, 24)));
    minutes = static_cast<int>(std::trunc(std::fmod(t / 60, 60)));
    seconds = static_cast<int>(std::trunc(std::fmod(t, 60)));
    ShowText();
}

void CountDownOverTime::DoneCountDown() {
    if (isDone) return;
    // Both flags change before the event, so a listener that starts the timer again is not undone
    // on return.
    isDone = true;
    isRun = false;
    eventDoneCountDown.raise(*this);
}

void CountDownOverTime::ShowText() {
    if (txtShow) txtShow->set_text(timers::countdown_text(countDownTime, {.minutes = true}));
}

int CountDownOverTime::GetTime(TimeType unit) const {
    const timers::Parts parts = timers::parts_of(countDownTime);
    switch (unit) {
        case TimeType::Day: return parts.days;
        case TimeType::Hours: return parts.hours;
        case TimeType::Minutes: return parts.minutes;
        case TimeType::Seconds: return parts.seconds;
        default: return -1;
    }
}

}  // namespace gb
