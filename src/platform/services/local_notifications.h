#pragma once
// Reminders that the device shows while the game is closed. A notification with the id of a scheduled one takes
// its place.

#include <cstdint>
#include <optional>
#include <string>

namespace gb {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string content;
    std::optional<std::string> icon_color;  // "#RRGGBB"
    int32_t delay_ms = 0;                   // before the first
    int64_t interval_ms = 0;                // between repeats
    int32_t repeats = 0;                    // after the first
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void notify(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
};

}  // namespace gb
