#pragma once
// One local notification, built with chained setters and handed to the device's notification service by start().
// Times are milliseconds; the series is Count notifications, the first after scheduleMilliseconds.

#include <cstdint>
#include <string>

#include "platform/render/color.h"
#include "platform/services/local_notifications.h"
#include "platform/system/date_time.h"

namespace gb::AndNotify {

class Notification {
public:
    LocalNotifications* pluginObject;  // the device's notification service
    std::string Title = "Hello";
    std::string Content = "Hello World!";
    Color IconColor = Color::white();
    bool colorEnabled = false;
    int id = 0;
    int Count = 0;
    int32_t scheduleMilliseconds = 0;
    int64_t milliseconds = 0;

    Notification(std::string title, std::string content);

    Notification& setID(int value);
    Notification& setInterval(int second);
    Notification& setCount(int count);
    Notification& setColor(Color color);
    // The first notification at dateTime on the local clock.
    Notification& setSchedule(LocalTime dateTime);
    // Hands the series to the device; a failure is logged and swallowed.
    Notification& start();

    // "#RRGGBB", each channel times 255 truncated; alpha is left out.
    static std::string colorToHex(Color color);
};

// A date and time on the local clock, as set on a scene object.
struct Schedule {
    int Day, Month, Year, Hour, Minute, Second;
    // The local date and time of now.
    Schedule() : Schedule(Now()) {}
    Schedule(int day, int month, int year, int hour, int minute, int second)
        : Day(day), Month(month), Year(year), Hour(hour), Minute(minute), Second(second) {}
    // The reading's fields, to the whole second.
    static Schedule At(LocalTime reading);
    static Schedule Now();
};

// The repeat interval and the number of notifications.
struct Delay {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 15;
    int Count = 20;
};

}  // namespace gb::AndNotify
