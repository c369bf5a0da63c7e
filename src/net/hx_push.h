#pragma once
// The come-back reminder: when it starts, it schedules a series of local notifications, the first one day later,
// through the notification setup on AndroidLocalPushObj (which rests switched off: switching it on schedules).

#include <string>

#include "platform/core/component.h"

namespace gb {

class Object;

class HX_Push : public Component {
public:
    static constexpr const char* kReminder = "🐼 Baby pandas miss you so much! 🐼";
    static constexpr int kReminders = 15;

    std::string Title = "ZW Name";
    float timeToLocalPush = 0;  // seconds added to the repeat interval
    Ref<Object> AndroidLocalPushObj;

    void ScheduleLocalNoti_Repeat(int idPush, std::string title, std::string mess, float timeToPush, int numberOfNoti);

protected:
    void start() override;
};

}  // namespace gb
