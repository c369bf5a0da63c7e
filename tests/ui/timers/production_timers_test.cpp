// The repeating production timer and the new-day countdown, on a manual clock.

#include <gtest/gtest.h>

#include "platform/prefs/prefs.h"
#include "platform/scene.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/testing/engine_fixture.h"
#include "ui/timers/count_down_over_time.h"
#include "ui/timers/new_day_count_down_time.h"

namespace gb {
namespace {

using namespace std::chrono;
constexpr const char* kKey = "MineEnd";

// The clock starts at 22:00 local time, whatever the machine's time zone, so midnight is exactly
// two hours away. The new-day test relies on that distance.
struct ProductionTimers : EngineFixture {
    ProductionTimers() {
        Prefs::erase_all();
        Clock::use_manual_time(from_local(LocalTime(local_days{year{2025} / March / 10} + hours(22))));
    }
    ~ProductionTimers() override {
        Clock::use_real_time();
        Prefs::erase_all();
    }
    static LocalTime now() { return Clock::trusted_local_now(); }

    // Both listeners are attached before the caller runs Init, because Init reports the passed
    // periods during the call itself.
    CountDownOverTime& mine() {
        auto& timer = Object::create("Mine").add<CountDownOverTime>();
        timer.eventDoneCountDown.add([this] { ++ends; });
        timer.eventDoneCountDownTimeOut.add([this](int periods) { reported.push_back(periods); });
        return timer;
    }
    // Long waits in one-second frames, so that no rounding of many small steps creeps in.
    void seconds_of_frames(int count) {
        for (int i = 0; i < count; ++i) frame(1.0f);
    }
    int ends = 0;
    std::vector<int> reported;
};

TEST_F(ProductionTimers, PeriodsThatPassedWhileAwayAreCountedAndTheRestKept) {
    // 9000 s are two whole hours and 1800 s more, so Init reports 2 and leaves 1800 s in
    // remainingTime.
    Prefs::set_text(kKey, culture::format_date_time(now() - std::chrono::seconds(9000)));
    auto& timer = mine();
    timer.Init(kKey, 1, TimeType::Hours);
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_DOUBLE_EQ(timer.remainingTime, 1800);
    // Init only worked out the rest; this call starts it and saves a new end 1800 s from now.
    timer.RunRemainingTime();
    EXPECT_EQ(culture::parse_date_time(Prefs::get_text(kKey)), now() + std::chrono::seconds(1800));
    // 1799 frames stop one second short of the end and two more step over it, so an end that comes
    // too early or too late is caught.
    seconds_of_frames(1799);
    EXPECT_EQ(ends, 0);
    seconds_of_frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timer.isDone && !timer.isRun);
}

TEST_F(ProductionTimers, LessThanAPeriodAwayReportsNoneAndEndsOnTheNextFrame) {
    // Half of the one-hour period has passed since the saved end. The time-out event still comes,
    // with 0 periods, so its listeners must accept zero.
    Prefs::set_text(kKey, culture::format_date_time(now() - std::chrono::seconds(1800)));
    auto& timer = mine();
    timer.Init(kKey, 1, TimeType::Hours);
    EXPECT_EQ(reported, std::vector<int>{0});
    frame();
    frame();
    EXPECT_EQ(ends, 1);
    // With 0 passed, the timer starts again on its whole period of 3600 s.
    timer.ResetTime(0);
    run(0.1f);
    EXPECT_TRUE(timer.isRun);
    EXPECT_NEAR(timer.countDownTime, 3600, 0.2);
}

TEST_F(ProductionTimers, AFirstStartRunsOnePeriodOfItsUnit) {
    struct Case {
        TimeType unit;
        float length;
        double want;
    };
    // Lengths are turned into seconds: one week is 7 * 86400 = 604800 and five minutes are 300.
    // Miniseconds are counted like seconds, so 5 stays 5.
    const Case cases[] = {{TimeType::Week, 1, 604800},
                          {TimeType::None, 5, 5},  // keeps the unit set before, seconds
                          {TimeType::Miniseconds, 5, 5},
                          {TimeType::Minutes, 5, 300}};
    for (const auto& [unit, length, want] : cases) {
        // Without this the end saved by the previous case would be picked up, and the next one
        // would no longer be a first start.
        Prefs::erase_all();
        auto& timer = mine();
        // Gives the TimeType::None case a known unit to keep.
        timer.type = TimeType::Seconds;
        timer.Init(kKey, length, unit);
        EXPECT_NEAR(timer.countDownTime, want, 1) << static_cast<int>(unit);
        EXPECT_TRUE(timer.isRun);
    }
    // An empty key leaves it stopped; an unreadable end time is a first start.
    auto& idle = mine();
    idle.Init("", 1, TimeType::Hours);
    EXPECT_FALSE(idle.isRun);
    Prefs::set_text(kKey, "garbage");
    idle.Init(kKey, 1, TimeType::Hours);
    EXPECT_NEAR(idle.countDownTime, 3600, 1);
    // The time-out event belongs to saved ends that have passed; none of these first starts may
    // raise it.
    EXPECT_TRUE(reported.empty());
}

TEST_F(ProductionTimers, TheLabelShowsDaysHoursAndMinutes) {
    auto& timer = mine();
    timer.txtShow = Object::create("Label").add<Text>();
    // The 30 s on top keep the one frame below from turning 7 minutes into 6.
    timer.Init(kKey, 2 * 86400 + 5 * 3600 + 7 * 60 + 30, TimeType::Seconds);
    frame();
    EXPECT_EQ(timer.txtShow->text(), "2d 5 Hr 7 Min");
    EXPECT_EQ(timer.GetTime(TimeType::Day), 2);
    // GetTime answers -1 for a unit it does not give, here the week.
    EXPECT_EQ(timer.GetTime(TimeType::Week), -1);
    // 3725.5 s are 1 h, 2 min and 5.5 s; the half second leaves room for the frame's step before
    // the label is read.
    timer.countDownTime = 3725.5;
    frame();
    EXPECT_EQ(timer.txtShow->text(), "01:02:05");
}

TEST_F(ProductionTimers, TheNewDayEventOncePerDayOfTheYear) {
    int new_days = 0;
    Object& holder = Object::create("Daily");
    // The object stays inactive while the key, label and listener are set, because switching it on
    // is what checks for a new day and fires the event.
    holder.set_active(false);
    auto& daily = holder.add<NewDayCountDownTime>();
    daily.SetKey("DailyDay");
    daily.isShowTime = true;
    daily.txtShowTime = Object::create("Label", &holder).add<Text>();
    daily.EventNewDay.add([&] { ++new_days; });
    holder.set_active(true);
    EXPECT_EQ(new_days, 1);
    EXPECT_NEAR(daily.timeTotal, 7200, 1);
    // Switching off and on again on the same day finds the day already saved, so the count stays
    // at 1.
    holder.set_active(false);
    holder.set_active(true);
    EXPECT_EQ(new_days, 1);
    frame();
    EXPECT_EQ(daily.txtShowTime->text(), "01:59:59");
    // 7201 s from 22:00 pass midnight by a second, so the event fires while the object stays
    // active, with no switching.
    seconds_of_frames(7201);
    EXPECT_EQ(new_days, 2);
    // The same day of the year a year later counts as the same day.
    Clock::advance(duration_cast<Ticks>(days(365)));
    // The clock now stands on 11 March of the next year. No leap day lies between, so the day of
    // the year is 70 again and equals the saved one.
    holder.set_active(false);
    holder.set_active(true);
    EXPECT_EQ(new_days, 2);
}

}  // namespace
}  // namespace gb
