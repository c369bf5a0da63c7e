/*
 * Checks the settings entered on the object, turns them into a Notification and starts it. Bad
 * settings are thrown as out_of_range and logged in on_enable, and since start() is the last step,
 * none of them leaves a series half scheduled.
 */
#include "net/and_notify/notification_setup.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/base/log.h"

namespace gb::AndNotify {

namespace {
LocalTime start_time(const Schedule& s) {
    namespace chrono = std::chrono;
    const chrono::year_month_day date{chrono::year{s.Year}, chrono::month(static_cast<unsigned>(s.Month)),
                                      chrono::day(static_cast<unsigned>(s.Day))};
    const bool time_ok = s.Hour >= 0 && s.Hour < 24 && s.Minute >= 0 && s.Minute < 60 && s.Second >= 0 && s.Second < 60;
    // Month and day are tested as signed numbers too, because a negative one cast to unsigned can
    // end up as a valid value: -255 keeps 1 in its lowest byte.
    if (s.Month < 1 || s.Day < 1 || !date.ok() || !time_ok)
        throw std::out_of_range("The start schedule names a date and time that does not exist.");
    return LocalTime{chrono::local_days{date} + chrono::hours(s.Hour) + chrono::minutes(s.Minute) +
                     chrono::seconds(s.Second)};
}
}  // namespace

// Catches the errors of the settings only; start() deals with the service's own failures.
void NotificationSetup::on_enable() {
    try {
        ScheduleNotification();
    } catch (const std::out_of_range& e) {
        log::error("{} Integer values must be positive numbers", e.what());
    }
}

void NotificationSetup::ScheduleNotification() const {
    if (notificationID < 0 || delay.Days < 0 || delay.Hours < 0 || delay.Minutes < 0 || delay.Seconds < 0 ||
        delay.Count < 0)
        throw std::out_of_range("A notification setting is negative.");
    Notification notification(Title, Content);
    notification.setID(notificationID);
    if (ColorEnabled) notification.setColor(IconColor);
    // The start date is looked at only when scheduling is on, so a wrong one does no harm
    // otherwise. Without it the delay stays 0.
    if (ScheduleEnabled) notification.setSchedule(start_time(StartSchedule));
    // Whole seconds must fit 32 bits: a longer interval would wrap to a negative one.
    const int64_t interval =
        int64_t{delay.Days} * 86400 + int64_t{delay.Hours} * 3600 + int64_t{delay.Minutes} * 60 + delay.Seconds;
    // The sum is made in 64 bits so that this test sees the true value: 24855 days are
    // 2,147,472,000 s and pass, 24856 days are too many.
    if (interval > std::numeric_limits<int32_t>::max()) throw std::out_of_range("The repeat interval is too long.");
    notification.setInterval(static_cast<int32_t>(interval));
    notification.setCount(delay.Count);
    notification.start();
}

}  // namespace gb::AndNotify
