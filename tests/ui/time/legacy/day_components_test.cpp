// The two day-change components kept for scenes, on a manual clock.

#include <gtest/gtest.h>

#include "platform/prefs/prefs.h"
#include "platform/scene.h"
#include "platform/system/clock.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/text.h"
#include "ui/time/legacy/detect_fist_time.h"
#include "ui/time/legacy/time_handler.h"

namespace gb {
namespace {

using namespace std::chrono;

// Time stands at 10:00 local on 10 March 2025 until a test moves it. The clock and the prefs are
// reached through static calls and outlive the fixture, so the destructor puts both back for the
// next test.
struct DayComponents : EngineFixture {
    DayComponents() {
        Prefs::erase_all();
        Clock::use_manual_time(from_local(LocalTime(local_days{year{2025} / March / 10} + hours(10))));
    }
    ~DayComponents() override {
        Clock::use_real_time();
        Prefs::erase_all();
    }
    static void next_day() { Clock::advance(duration_cast<Ticks>(hours(24))); }
};

TEST_F(DayComponents, TheFirstStartOfEachDay) {
    // The count is stored before the component exists, so the 0 read below is the work of its
    // start. The saved day is the day of the year: 31 + 28 + 10 = 69.
    Prefs::set_int(DetectFistTime::kClickCountKey, 4);
    auto& detect = Object::create("detect").add<DetectFistTime>();
    EXPECT_EQ(Prefs::get_int(DetectFistTime::kClickCountKey), 0);
    EXPECT_EQ(Prefs::get_int(DetectFistTime::kLastDayKey), 69);
    // The answer is true once per day for a key: asking uses it up, and the next day restores it
    // on the same component.
    EXPECT_TRUE(detect.detectFistStarttoday("daily"));
    EXPECT_FALSE(detect.detectFistStarttoday("daily"));
    next_day();
    EXPECT_TRUE(detect.detectFistStarttoday("daily"));
}

TEST_F(DayComponents, ASavedMomentCountsDownAndResets) {
    auto& handler = Object::create("handler").add<TimeHandler>();
    Text& label = Object::create("label").add<Text>();
    label.object().set_active(false);
    int resets = 0;
    // The moment is saved as numbers without leading zeros and carries neither month nor year.
    TimeHandler::SetTime("gift");
    EXPECT_EQ(Prefs::get_text("gift"), "10:10:0:0");
    handler.LoadTimeToReset("gift", 3, false, &label, [&] { ++resets; });
    run(1.01f);
    EXPECT_TRUE(label.object().active_self());
    EXPECT_EQ(label.text(), "00:00:02");
    // The two runs add up to 3.06 seconds, just past the 3 asked for. The callback has then run
    // once and the saved text is empty.
    run(2.05f);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Prefs::get_text("gift"), "");

    TimeHandler::SetTime("gift");
    // The saved moment is now a day old, so the reset happens inside the call itself, before any
    // frame.
    next_day();
    handler.LoadTimeToReset("gift", 3, true, &label, [&] { ++resets; });
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(Prefs::get_text("gift"), "");

    // A part that is not a number throws out of the call instead of counting as zero.
    Prefs::set_text("gift", "10:x");
    EXPECT_THROW(handler.LoadTimeToReset("gift", 3, false, &label, {}), std::invalid_argument);
}

}  // namespace
}  // namespace gb
