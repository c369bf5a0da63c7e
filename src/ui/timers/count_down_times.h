#pragma once
// A screen's saved countdowns (pack offers, the race, the referral window, the watch-video button). Each keeps its
// end time in the preferences under its key, counts down once a frame in scaled time while its screen is up,
// writes its label and raises its event one frame after the time is over. A countdown that pauses while the game
// is closed (runOffGame false) also rewrites its remainder under the key followed by "On" every frame. An end time
// or remainder that cannot be read counts as missing. Operations with an index outside the list do nothing.
//
//     timers.SetKeyName(0, "PackEnd");
//     timers.SetInitTime(0, 24, Times::Hours);
//     timers.Init(true);

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "ui/timers/count_down.h"

namespace gb {

class CountDownTimes : public Component {
public:
    static constexpr std::string_view kPausedSuffix = "On";
    static constexpr float kRestoreGap = 0.2f;

    std::vector<CountDown> countDowns;

    virtual void CountDowUpdate();
    // Over by the saved state; false for an end time or remainder that is missing or cannot be read.
    virtual bool GetDoneWithIndex(int id) const;
    // Restores every entry from the saved state, kRestoreGap seconds apart, the first key saved before it returns.
    virtual void Init(bool runOffGame);
    virtual void ResetAllTime(float timeDelay);
    // Restarts one entry from its full length, leaving isRun as it is.
    virtual void ResetTime(int id);
    // Type None keeps the entry's unit.
    virtual void SetInitTime(int id, float value, Times type);
    virtual void SetKeyName(int index, std::string_view key);
    // The time left in whole seconds.
    virtual double GetCurrentTotalSeconds(int index) const;
    // Stops the entry with its time left on show; nothing is saved and no event is raised.
    virtual void SetDone(int index);

    void SetTimePauseOrQuitGame(int id, Ticks value);

protected:
    void update() override { CountDowUpdate(); }

private:
    bool valid(int index) const { return index >= 0 && static_cast<size_t>(index) < countDowns.size(); }
    static std::string paused_key(const CountDown& entry);
    static void show_label(const CountDown& entry, bool shown);
    static void write_label(CountDown& entry);
    Routine IEInit(bool runOffGame);
    Routine IEResetAllTime(float timeDelay);
    void restore(int index, CountDown entry, bool runOffGame);
    void restart(CountDown& entry) const;
};

}  // namespace gb
