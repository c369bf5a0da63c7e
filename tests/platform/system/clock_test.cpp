/*
 * Checks that the device clock can be shifted away from the trusted one under manual and real
 * time, and that local readings follow the time zone. Clock and TZ belong to the whole process, so
 * both are put back afterwards.
 */
#include "platform/system/clock.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/system/culture.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using namespace std::chrono;

SystemTime utc(int y, unsigned m, unsigned d, int h = 0) {
    return SystemTime{sys_days{year{y} / m / d} + hours(h)};
}

struct ClockTest : EngineFixture {
    ~ClockTest() override { Clock::use_real_time(); }
};

TEST_F(ClockTest, ManualTimeFollowsTheLoopAndTheDeviceShiftLeavesTheTrustedClock) {
    const SystemTime start = utc(2025, 3, 10, 12);
    Clock::use_manual_time(start);
    EXPECT_EQ(Clock::device_now(), start);
    run(2);
    const auto two_seconds_on = Clock::trusted_now();
    // The tolerance allows for time advancing in whole frames.
    EXPECT_NEAR(duration<double>(two_seconds_on - start).count(), 2.0, 0.02);
    EXPECT_EQ(Clock::device_now(), two_seconds_on);

    Clock::shift_device(hours(24));
    EXPECT_EQ(Clock::trusted_now(), two_seconds_on);
    EXPECT_EQ(Clock::device_now() - Clock::trusted_now(), hours(24));
    // The offset is device minus trusted, so a device running ahead gives a positive value.
    EXPECT_EQ(Clock::trusted_offset(), seconds(86400));

    // Time away moves both.
    Clock::advance(minutes(15));
    EXPECT_EQ(Clock::trusted_now(), two_seconds_on + minutes(15));
    EXPECT_EQ(Clock::device_now(), two_seconds_on + minutes(15) + hours(24));
}

TEST_F(ClockTest, RealTimeShiftAndSetNow) {
    Clock::use_real_time();
    const auto system = time_point_cast<Ticks>(system_clock::now());
    // A second of slack covers the time between the two readings.
    EXPECT_LT(abs(Clock::device_now() - system), seconds(1));
    Clock::shift_device(-hours(48));
    EXPECT_LT(abs(Clock::device_now() + hours(48) - system), seconds(1));
    EXPECT_LT(abs(Clock::trusted_now() - system), seconds(1));

    Clock::set_now(utc(2025, 3, 10));
    // set_now also ends the shift of -48 hours, since both clocks now agree.
    EXPECT_LT(abs(Clock::device_now() - utc(2025, 3, 10)), seconds(1));
    EXPECT_LT(abs(Clock::trusted_now() - utc(2025, 3, 10)), seconds(1));
}

TEST_F(ClockTest, LocalReadingsFollowTheTimeZone) {
    const char* before = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv.
    const std::string restore = before ? before : "";
    setenv("TZ", "America/New_York", 1);
    // Makes the C library take up the changed TZ.
    tzset();
    const SystemTime winter = utc(2025, 1, 15, 17);  // 12:00 in New York, UTC-5
    const SystemTime summer = utc(2025, 7, 15, 16);  // 12:00, UTC-4
    EXPECT_EQ(culture::format_date_time(to_local(winter)), "1/15/2025 12:00:00 PM");
    EXPECT_EQ(culture::format_date_time(to_local(summer)), "7/15/2025 12:00:00 PM");
    EXPECT_EQ(from_local(to_local(winter)), winter);
    // The round trip must keep a fraction below the displayed second.
    EXPECT_EQ(from_local(to_local(summer) + Ticks(1234567)), summer + Ticks(1234567));
    if (before) {
        setenv("TZ", restore.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace gb
