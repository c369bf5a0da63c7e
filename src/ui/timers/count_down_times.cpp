/*
 * A vector of entries is driven by index: Init restores them one after another through a routine,
 * then the frame update counts down those with isRun set. Two saved values matter: the end time,
 * and for entries that pause with the game a span under a second key. Both are judged as now minus
 * end, so negative means time left and positive means over. Listeners are called from copies after
 * the list is up to date, because they may restart entries or change the list.
 */
#include "ui/timers/count_down_times.h"

#include <cmath>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "ui/timers/timer_texts.h"

namespace gb {

// "PackEnd" gives "PackEndOn", so no other entry may use a key that equals this one plus the
// suffix.
std::string CountDownTimes::paused_key(const CountDown& entry) {
    return entry.keyName + std::string(kPausedSuffix);
}

void CountDownTimes::show_label(const CountDown& entry, bool shown) {
    if (entry.txtCountDownTime) entry.txtCountDownTime->object().set_active(shown);
}

void CountDownTimes::write_label(CountDown& entry) {
    const timers::Parts parts = timers::parts_of(entry.countDownTime);
    entry.day = parts.days, entry.hours = parts.hours, entry.minutes = parts.minutes, entry.seconds = parts.seconds;
    if (entry.txtCountDownTime) entry.txtCountDownTime->set_text(timers::short_label(parts));
}

void CountDownTimes::CountDowUpdate() {
    // Goes by index and checks the size again on each pass, since a listener may have added or
    // removed entries.
    for (size_t i = 0; i < countDowns.size(); ++i) {
        CountDown& entry = countDowns[i];
        if (!entry.isRun) continue;
        bool ended = false;
        if (entry.countDownTime > 0) {
            entry.countDownTime -= Time::delta;
            write_label(entry);
        } else if (!entry.isDone) {
            entry.isRun = false;
            entry.isDone = true;
            show_label(entry, false);
            ended = true;
        }
        // The sign is turned to match now minus end: 90.5 s left are saved as -905000000 ticks of
        // 100 nanoseconds, rounded to the millisecond.
        if (!entry.runOffGame)
            SetTimePauseOrQuitGame(static_cast<int>(i), Ticks(std::llround(-entry.countDownTime * 1000) * 10000));
        // Raised last, from a copy, so that a listener may restart or change the list.
        if (ended) CountDown(entry).DoneCountDown.raise(*this);
    }
}

// Judges by the preferences and not by isDone or countDownTime, so it can answer before Init has
// restored the entry. A span of exactly zero does not count as over.
bool CountDownTimes::GetDoneWithIndex(int id) const {
    if (!valid(id)) return false;
    const CountDown& entry = countDowns[static_cast<size_t>(id)];
    if (entry.runOffGame) {
        const auto end = timers::read_end_time(entry.keyName);
        return end && VariableSystem::GetNow() - *end > Ticks::zero();
    }
    const auto span = timers::read_span(paused_key(entry));
    return span && *span > Ticks::zero();
}

void CountDownTimes::Init(bool runOffGame) {
    start_routine(IEInit(runOffGame));
}

Routine CountDownTimes::IEInit(bool runOffGame) {
    for (size_t i = 0; i < countDowns.size(); ++i) {
        // The copy is taken before the wait and written back by restore, so settings changed on
        // this entry during the gap are overwritten. The time left does not suffer, as restore
        // works it out again from the saved values.
        CountDown entry = countDowns[i];
        if (!timers::read_end_time(entry.keyName)) ResetTime(static_cast<int>(i));
        co_await seconds(kRestoreGap);
        // The list may have shrunk during the wait, so the index is checked again.
        if (i < countDowns.size()) restore(static_cast<int>(i), std::move(entry), runOffGame);
    }
}

void CountDownTimes::restore(int index, CountDown entry, bool runOffGame) {
    log::debug("pos= {}/ format= {}", index, Prefs::get_text(entry.keyName));
    // Saved by ResetTime when it was missing; unreadable again only if it was changed since.
    const LocalTime end = timers::read_end_time(entry.keyName).value_or(VariableSystem::GetNow());
    entry.runOffGame = runOffGame;
    Ticks span = VariableSystem::GetNow() - end;
    // The first restore seeds the remainder from the end time; later ones use the remainder alone.
    // With -600 s saved, a day with the game closed still leaves 600 s.
    if (!runOffGame) {
        const std::string key = paused_key(entry);
        if (!timers::read_span(key)) timers::save_span(key, span);
        span = timers::read_span(key).value_or(span);
    }
    entry.stepTime = span;
    entry.isRun = true;
    if (span > Ticks::zero()) {
        entry.isDone = true;
        entry.countDownTime = 0;  // a screen that stops it now shows it run out, not the time of its last showing
        show_label(entry, false);
        // Stored before the event so that a listener finds the finished entry in the list, and a
        // restart it makes there is not overwritten. The event is raised from the local copy,
        // which stays valid if the list changes.
        countDowns[static_cast<size_t>(index)] = entry;
        entry.DoneCountDown.raise(*this);
        return;
    }
    entry.isDone = false;
    // Fractions are dropped: a span of -90.7 s leaves 90 s. A span of exactly zero leaves 0 with
    // isDone false, so the next update ends the entry and raises its event.
    entry.countDownTime = std::trunc(-timers::total_seconds(span));
    show_label(entry, true);
    countDowns[static_cast<size_t>(index)] = entry;
}

// Writes the end time only. The remainder of a pausing entry follows from the frame update, which
// needs isRun; setting that is left to the caller.
void CountDownTimes::restart(CountDown& entry) const {
    const double period = GameManagers::GetTimeFactor(entry.type) * entry.initTime;
    entry.isDone = false;
    entry.countDownTime = period;
    timers::save_end_time(entry.keyName, VariableSystem::GetNow() + timers::seconds_span(period));
    show_label(entry, true);
}

void CountDownTimes::ResetAllTime(float timeDelay) {
    if (!countDowns.empty()) start_routine(IEResetAllTime(timeDelay));
}

// Entries are visited after the delay, so those added or changed meanwhile are included. Unlike
// ResetTime, this also sets stopped entries running.
Routine CountDownTimes::IEResetAllTime(float timeDelay) {
    co_await seconds(timeDelay);
    for (CountDown& entry : countDowns) {
        entry.isRun = true;
        restart(entry);
        log::debug("================>Reset all time key= {}/ time init= {}/ countDownTime= {}", entry.keyName,
                   entry.initTime, entry.countDownTime);
    }
}

void CountDownTimes::ResetTime(int id) {
    if (!valid(id)) return;
    CountDown& entry = countDowns[static_cast<size_t>(id)];
    restart(entry);
    log::debug("================>Reset time key= {}/ time init= {}", entry.keyName, entry.initTime);
}

// The new length is used from the next restart on; a countdown under way and its saved end stay as
// they are.
void CountDownTimes::SetInitTime(int id, float value, Times type) {
    if (!valid(id)) return;
    CountDown& entry = countDowns[static_cast<size_t>(id)];
    entry.initTime = value;
    if (type != Times::None) entry.type = type;
}

// Surrounding white space is cut, so " PackEnd " and "PackEnd" share one saved time, and a blank
// key becomes empty. Values saved under the former key are not moved, so set the key before Init.
void CountDownTimes::SetKeyName(int index, std::string_view key) {
    if (!valid(index)) return;
    const size_t first = key.find_first_not_of(" \t\r\n");
    countDowns[static_cast<size_t>(index)].keyName =
        first == std::string_view::npos ? ""
                                        : std::string(key.substr(first, key.find_last_not_of(" \t\r\n") - first + 1));
}

double CountDownTimes::GetCurrentTotalSeconds(int index) const {
    if (!valid(index)) return 0;
    const CountDown& entry = countDowns[static_cast<size_t>(index)];
    timers::Parts parts = timers::parts_of(entry.countDownTime);
    log::debug("===================> Count down time= {}", entry.countDownTime);
    log::debug("COUNT DOWN TIMES CURRENT=====>{}d/ {}h/ {}m/ {}s", parts.days, parts.hours, parts.minutes,
               parts.seconds);
    // The sum below has no term for days, so they are folded into the hours: 1 day 2 hours counts
    // as 26 hours.
    if (parts.days > 0) parts.hours += 24 * parts.days;
    return GameManagers::TimeConvertToSeconds(static_cast<float>(parts.hours), Times::Hours) +
           GameManagers::TimeConvertToSeconds(static_cast<float>(parts.minutes), Times::Minutes) + parts.seconds;
}

// With isRun off, the frame update skips the entry and its label stays as written here. With
// runOffGame off, GetDoneWithIndex reads the remainder under the suffixed key from now on, not the
// end time.
void CountDownTimes::SetDone(int index) {
    if (!valid(index)) return;
    CountDown& entry = countDowns[static_cast<size_t>(index)];
    entry.isRun = false;
    entry.runOffGame = false;
    write_label(entry);
    show_label(entry, true);
}

// The value is now minus end, negative while time is left, as restore and GetDoneWithIndex expect.
void CountDownTimes::SetTimePauseOrQuitGame(int id, Ticks value) {
    if (valid(id)) timers::save_span(paused_key(countDowns[static_cast<size_t>(id)]), value);
}

}  // namespace gb
