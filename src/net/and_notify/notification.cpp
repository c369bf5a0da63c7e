/*
 * Collects a notification's settings through setters that each return the object, then turns them
 * into one request for the device's service. Nothing reaches the service before start(), so the
 * setters may come in any order as long as they come before it. Schedule does the reverse of a
 * date parser, splitting a clock reading into plain fields.
 */
#include "net/and_notify/notification.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/services/services.h"
#include "platform/system/clock.h"

namespace gb::AndNotify {

namespace {
// Expects 0 to 1, which keeps the result within two hex digits: 0.5 gives 127.5, cut to 127, or
// 7F.
int channel(float value) {
    return static_cast<int>(value * 255);
}
}  // namespace

Notification::Notification(std::string title, std::string content)
    : pluginObject(&Services::local_notifications()), Title(std::move(title)), Content(std::move(content)) {}

Notification& Notification::setID(int value) {
    id = value;
    return *this;
}

Notification& Notification::setInterval(int second) {
    // Widened before multiplying, because 30 days are 2,592,000,000 ms, more than 32 bits hold.
    milliseconds = static_cast<int64_t>(second) * 1000;
    return *this;
}

Notification& Notification::setCount(int count) {
    Count = count;
    return *this;
}

// Setting the field IconColor directly is not enough: without the flag, start() sends no colour.
Notification& Notification::setColor(Color color) {
    IconColor = color;
    colorEnabled = true;
    return *this;
}

// The delay is measured from the moment of this call, so time spent before start() postpones the
// notification by as much.
Notification& Notification::setSchedule(LocalTime dateTime) {
    const auto until = std::chrono::duration_cast<std::chrono::milliseconds>(dateTime - Clock::device_local_now());
    scheduleMilliseconds = static_cast<int32_t>(until.count());
    return *this;
}

std::string Notification::colorToHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

Notification& Notification::start() {
    log::info("{}", colorToHex(IconColor));
    try {
        // The service counts repeats after the first showing, so a Count of 20 becomes 19.
        LocalNotification notification{.id = id,
                                       .title = Title,
                                       .content = Content,
                                       .delay_ms = scheduleMilliseconds,
                                       .interval_ms = milliseconds,
                                       .repeats = Count - 1};
        if (colorEnabled) notification.icon_color = colorToHex(IconColor);
        pluginObject->notify(notification);
    } catch (const std::exception& e) {
        // Stopping the exception here lets callers go on with the chain, but they get no sign of
        // the failure.
        log::error("notification {}: {}", id, e.what());
    }
    return *this;
}

// Flooring to the day leaves a remainder that is never negative, even before 1970. A reading of
// 2024-03-05 14:07:09.8 gives day 5, month 3, year 2024 and 14, 7, 9.
Schedule Schedule::At(LocalTime reading) {
    namespace chrono = std::chrono;
    const auto day = chrono::floor<chrono::days>(reading);
    const chrono::year_month_day date{day};
    const chrono::hh_mm_ss time{chrono::floor<chrono::seconds>(reading - day)};
    return Schedule(static_cast<int>(static_cast<unsigned>(date.day())),
                    static_cast<int>(static_cast<unsigned>(date.month())), static_cast<int>(date.year()),
                    static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                    static_cast<int>(time.seconds().count()));
}

Schedule Schedule::Now() {
    return At(Clock::device_local_now());
}

}  // namespace gb::AndNotify
