// Saved countdowns on a manual clock: the restore, the per-frame step and its one event, the paused kind that
// survives time away, and saved texts that cannot be read.

#include "ui/timers/count_down_times.h"

#include <gtest/gtest.h>

#include "platform/prefs/prefs.h"
#include "platform/scene.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/testing/engine_fixture.h"
#include "ui/timers/timer_texts.h"

namespace gb {
namespace {

using namespace std::chrono;
// The fixture passes this key with blanks around it; the paused kind saves a second text under the
// same key with "On" added.
constexpr const char* kKey = "PackEnd";

// Runs each test on a manual clock that starts at noon on 10 March 2025. Saved texts are erased
// both before and after a test, so no end time leaks from one test into the next.
struct Countdowns : EngineFixture {
    Countdowns() {
        Prefs::erase_all();
        Clock::use_manual_time(sys_days{year{2025} / March / 10} + hours(12));
    }
    ~Countdowns() override {
        Clock::use_real_time();
        Prefs::erase_all();
    }
    static LocalTime now() { return Clock::trusted_local_now(); }
    // Moves the clock without running a frame, so a countdown learns of the jump only when it next
    // compares the clock with its saved texts.
    static void away(std::chrono::seconds s) { Clock::advance(duration_cast<Ticks>(s)); }

    // A screen with one countdown of the given length in seconds, its label and a done counter.
    CountDownTimes& screen(float length, bool with_label = true) {
        Object& holder = Object::create("Screen");
        auto& timers = holder.add<CountDownTimes>();
        CountDown entry;
        entry.type = Times::Seconds;
        entry.initTime = length;
        if (with_label) entry.txtCountDownTime = Object::create("Label", &holder).add<Text>();
        // The listener and the label go into the entry before push_back, because the list takes
        // the entry as it stands at that moment.
        entry.DoneCountDown.add([this] { ++done; });
        timers.countDowns.push_back(entry);
        // The blanks around the key are deliberate: SettersReadoutsAndStopping expects keyName to
        // come back trimmed.
        timers.SetKeyName(0, std::string("  ") + kKey + " ");
        return timers;
    }
    static Text& label(CountDownTimes& timers) { return *timers.countDowns[0].txtCountDownTime; }
    int done = 0;
};

TEST_F(Countdowns, LabelsShowTimeLeft) {
    struct Case {
        double seconds;
        const char* want;
    };
    // With a day or more left the label drops minutes and seconds, so 90061.5 s read "1d 1 Hr".
    // Below a day it is hours, minutes and seconds with the fraction cut: 3661.5 s are 1 h, 1 min
    // and 1.5 s, read as 01:01:01.
    const Case cases[] = {{86400 + 3600 + 60 + 1.5, "1d 1 Hr"},
                          {3661.5, "01:01:01"},
                          {59.5, "00:00:59"},
                          {0, "00:00:00"},
                          {2 * 86400 + 5 * 3600, "2d 5 Hr"}};
    for (const Case& c : cases) EXPECT_EQ(timers::short_label(timers::parts_of(c.seconds)), c.want) << c.seconds;
}

TEST_F(Countdowns, AFreshCountdownSavesItsEndAndRunsOut) {
    auto& timers = screen(3);
    timers.Init(true);
    // Init saves the end at once, before any frame, and in whole seconds: 12:00:00 plus 3 s gives
    // 12:00:03.
    EXPECT_EQ(culture::parse_date_time(Prefs::get_text(kKey)),
              floor<std::chrono::seconds>(now()) + std::chrono::seconds(3));
    EXPECT_FALSE(timers.GetDoneWithIndex(0));
    // The restore waits about 0.2 s, so it finds 2.8 s left. The last 0.05 s of this run are then
    // stepped off the 2 whole seconds, which gives 1.95.
    run(0.25f);
    EXPECT_TRUE(timers.countDowns[0].isRun);
    // The restore starts from the whole seconds left: 2.8 s give 2.
    EXPECT_NEAR(timers.countDowns[0].countDownTime, 1.95, 0.02);
    EXPECT_EQ(label(timers).text(), "00:00:01");
    EXPECT_TRUE(label(timers).object().active_self());
    // Longer than the 1.95 s left, so the end falls inside this run; the label is hidden together
    // with the event.
    run(2.8f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(label(timers).object().active_self());
    EXPECT_TRUE(timers.GetDoneWithIndex(0));
    run(1);
    EXPECT_EQ(done, 1);  // once, until restarted

    // A restart gives back the full 3 s and arms the event again. The two runs that follow add up
    // to 3.1 s, just past the new end.
    timers.ResetAllTime(0);
    run(0.1f);
    EXPECT_TRUE(timers.countDowns[0].isRun);
    EXPECT_FALSE(timers.GetDoneWithIndex(0));
    run(3);
    EXPECT_EQ(done, 2);
}

TEST_F(Countdowns, AnEndPassedWhileAwayFiresDuringTheRestore) {
    Prefs::set_text(kKey, culture::format_date_time(now() - minutes(5)));
    auto& timers = screen(60);
    timers.Init(true);
    // The answer comes from the saved end, so it is already true before the restore has run or the
    // event has fired.
    EXPECT_TRUE(timers.GetDoneWithIndex(0));
    // 0.15 s is still inside the wait before the restore and 0.25 s is past it, so these two runs
    // bracket the moment the event fires.
    run(0.15f);
    EXPECT_EQ(done, 0);
    run(0.1f);
    EXPECT_EQ(done, 1);
    // An end found by the restore leaves isRun set beside isDone. The further second below shows
    // that this state does not fire the event again.
    EXPECT_TRUE(timers.countDowns[0].isRun && timers.countDowns[0].isDone);
    EXPECT_FALSE(label(timers).object().active_self());
    run(1);
    EXPECT_EQ(done, 1);
}

// A screen shown again after its countdown ran out while away, and stopped there, reads zero.
TEST_F(Countdowns, AnEndFoundOnAScreenShownAgainReadsZeroWhenStopped) {
    auto& timers = screen(60);
    timers.Init(true);
    run(0.3f);
    // 120 s is more than the 60 s length, so the second Init finds its end already passed.
    away(std::chrono::seconds(120));
    timers.Init(true);
    run(0.3f);
    EXPECT_EQ(done, 1);
    timers.SetDone(0);
    EXPECT_EQ(label(timers).text(), "00:00:00");
}

TEST_F(Countdowns, APausedCountdownKeepsItsTimeWhileTheGameIsClosed) {
    for (bool runs_off_game : {false, true}) {
        Prefs::erase_all();
        // Both passes share one fixture, so the counter starts over along with the saved texts.
        done = 0;
        {
            auto& timers = screen(100);
            timers.Init(runs_off_game);
            run(0.3f);
            // The screen is destroyed and a frame run before the clock jumps, so the new screen
            // has only the saved texts to go by.
            Object::destroy(timers.object());
            frame();
        }
        away(hours(24));
        auto& timers = screen(100);
        timers.Init(runs_off_game);
        run(0.3f);
        if (runs_off_game) {
            EXPECT_EQ(done, 1);
        } else {
            EXPECT_EQ(done, 0);
            // About 98 of 100 s remain after a whole day away: only the short runs and the cut to
            // whole seconds at a restore cost time.
            EXPECT_NEAR(timers.GetCurrentTotalSeconds(0), 98, 1.5);
            EXPECT_FALSE(timers.GetDoneWithIndex(0));
            // The saved span is negative while time is left, so its sign must be kept when the
            // text is read or written.
            EXPECT_LT(culture::parse_time_span(Prefs::get_text("PackEndOn")).value(), Ticks::zero());
        }
        // Removes this pass's screen, so that the next pass has a single countdown working on the
        // key.
        Object::destroy(timers.object());
        frame();
    }
}

TEST_F(Countdowns, UnreadableSavedTextsCountAsMissing) {
    Prefs::set_text(kKey, "not a date");
    auto& timers = screen(30);
    // An unreadable end counts as no end, not as one that has passed.
    EXPECT_FALSE(timers.GetDoneWithIndex(0));
    timers.Init(false);
    EXPECT_TRUE(culture::parse_date_time(Prefs::get_text(kKey)));  // restarted from its full length
    // Written after Init but before the restore, so it is the restore that meets the unreadable
    // span.
    Prefs::set_text("PackEndOn", "junk");
    run(0.25f);
    EXPECT_EQ(done, 0);
    // The restore finds 29.8 s, keeps 29 and steps off the last 0.05 s, which gives 28.95.
    EXPECT_NEAR(timers.countDowns[0].countDownTime, 28.95, 0.02);
    EXPECT_TRUE(culture::parse_time_span(Prefs::get_text("PackEndOn")));

    // The run has replaced the first junk with a readable span, so it is written again for the
    // direct query of the paused kind.
    Prefs::set_text("PackEndOn", "junk");
    timers.countDowns[0].runOffGame = false;
    EXPECT_FALSE(timers.GetDoneWithIndex(0));
}

TEST_F(Countdowns, AnEntryWithoutALabelRunsAndEnds) {
    // Running out, restarting and stopping must each cope with a missing label. The label() helper
    // is not used here because it dereferences the pointer.
    auto& timers = screen(1, false);
    timers.Init(true);
    run(1.5f);
    EXPECT_EQ(done, 1);
    timers.ResetAllTime(0);
    run(0.1f);
    timers.SetDone(0);
    EXPECT_FALSE(timers.countDowns[0].isRun);
}

TEST_F(Countdowns, SettersReadoutsAndStopping) {
    auto& timers = screen(3);
    EXPECT_EQ(timers.countDowns[0].keyName, kKey);
    // Times::None keeps the unit set before, while a real unit such as Hours replaces it.
    timers.SetInitTime(0, 2, Times::None);
    EXPECT_EQ(timers.countDowns[0].type, Times::Seconds);
    timers.SetInitTime(0, 2, Times::Hours);
    EXPECT_EQ(timers.countDowns[0].type, Times::Hours);
    // 90061.8 s are read back as 90061: the readout drops the fraction instead of rounding it.
    timers.countDowns[0].countDownTime = 86400 + 3600 + 60 + 1.8;
    EXPECT_DOUBLE_EQ(timers.GetCurrentTotalSeconds(0), 86400 + 3600 + 60 + 1);
    // An index outside the list reads as zero seconds and as not done, on either side of the
    // range.
    EXPECT_EQ(timers.GetCurrentTotalSeconds(5), 0);
    EXPECT_FALSE(timers.GetDoneWithIndex(-1));

    timers.Init(true);
    run(0.5f);
    // Stopping by hand is not an end: the label stays visible with its last text and the event
    // does not fire.
    timers.SetDone(0);
    const std::string shown = label(timers).text();
    run(1);
    EXPECT_EQ(label(timers).text(), shown);
    EXPECT_TRUE(label(timers).object().active_self());
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace gb
