#pragma once
// A notification described on a scene object: each time the object is switched on, the series is scheduled once.
// A negative setting, a start date that does not exist or a repeat interval beyond 32 bits of seconds is logged and
// schedules nothing.

#include "net/and_notify/notification.h"
#include "platform/core/component.h"

namespace gb::AndNotify {

class NotificationSetup : public Component {
public:
    std::string Title = "Hello";
    std::string Content = "Hello World!";
    bool ColorEnabled = false;
    bool ScheduleEnabled = false;
    Color IconColor = Color::white();
    Schedule StartSchedule;
    Delay delay;
    int notificationID = 0;

protected:
    void on_enable() override;

private:
    void ScheduleNotification() const;
};

}  // namespace gb::AndNotify
