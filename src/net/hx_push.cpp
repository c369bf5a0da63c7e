/*
 * Fills in the notification setup on AndroidLocalPushObj, then switches that object on and off
 * again to schedule the series.
 */
#include "net/hx_push.h"

#include "net/and_notify/notification_setup.h"
#include "platform/core/object.h"
#include "platform/system/clock.h"

namespace gb {

namespace {
// The same time of day on the next calendar day.
AndNotify::Schedule tomorrow() {
    return AndNotify::Schedule::At(Clock::device_local_now() + std::chrono::days(1));
}
}  // namespace

void HX_Push::start() {
    ScheduleLocalNoti_Repeat(0, Title, kReminder, timeToLocalPush, kReminders);
}

void HX_Push::ScheduleLocalNoti_Repeat(int idPush, std::string title, std::string mess, float timeToPush,
                                       int numberOfNoti) {
    auto* setup = AndroidLocalPushObj->get<AndNotify::NotificationSetup>();
    if (!setup) return;
    setup->Title = std::move(title);
    setup->Content = std::move(mess);
    setup->delay.Count = numberOfNoti;
    // The fraction is dropped: 90.7 becomes 90 seconds.
    setup->delay.Seconds = static_cast<int>(timeToPush);
    setup->ScheduleEnabled = true;
    setup->StartSchedule = tomorrow();
    setup->notificationID = idPush;
    // Switching on schedules with the values held at that moment, so the fields above must be set
    // first.
    AndroidLocalPushObj->set_active(true);
    AndroidLocalPushObj->set_active(false);
}

}  // namespace gb
