/*
 * Checks what reaches the notification service when a NotificationSetup becomes active, either
 * directly through set_active(true) or through an HX_Push that is given the holder. The holder
 * starts inactive so that a test can change the setup first, and the recorder shows whether a
 * notification was sent and with which times.
 */
#include <gtest/gtest.h>

#include "net/and_notify/notification_setup.h"
#include "net/hx_push.h"
#include "net/net_fixture.h"
#include "platform/core/object.h"

namespace gb {
namespace {

using namespace std::chrono;
using AndNotify::NotificationSetup;

struct Reminder : testing::NetFixture {
    // The order of these two fields matters: setup is a reference to the component inside holder,
    // so holder has to be initialized first.
    Object& holder = make_holder();
    NotificationSetup& setup = *holder.get<NotificationSetup>();

    static Object& make_holder() {
        Object& holder = Object::create("AndroidLocalPush");
        // The object is inactive before the component is added, so nothing is scheduled until the
        // delay is filled in and a test activates it.
        holder.set_active(false);
        holder.add<NotificationSetup>().delay = {.Days = 1, .Hours = 2, .Minutes = 3, .Seconds = 0, .Count = 20};
        return holder;
    }
    void start_push_at(LocalTime now) {
        at_local(now);
        Object& object = Object::create("Push");
        auto& push = object.add<HX_Push>();
        push.Title = "Glintbay";
        push.timeToLocalPush = 4.9f;
        push.AndroidLocalPushObj = holder;
        frame();
    }
};

TEST_F(Reminder, TheFirstComesOneCalendarDayLaterAndRepeats) {
    for (const auto& [now, next] :
         {std::pair{local_days{year{2025} / January / 31}, local_days{year{2025} / February / 1}},
          std::pair{local_days{year{2024} / December / 31}, local_days{year{2025} / January / 1}}}) {
        // Both rounds share the recorder, so the first round's entry must go for the count of one
        // to hold again.
        notifications->sent.clear();
        start_push_at(LocalTime(now + hours(20) + minutes(15) + std::chrono::seconds(10)));
        ASSERT_EQ(notifications->sent.size(), 1u);
        const LocalNotification& n = notifications->sent[0];
        EXPECT_EQ(n.id, 0);
        EXPECT_EQ(n.title, "Glintbay");
        EXPECT_EQ(n.content, HX_Push::kReminder);
        EXPECT_FALSE(n.icon_color.has_value());
        // A frame of 16.67 ms leaves 86,399,983.33 ms of the day, cut to 86,399,983, which is 17
        // short.
        EXPECT_EQ(n.delay_ms, 86'400'000 - 17);  // from the first frame, a sixtieth of a second on
        // Days, hours and minutes come from the setup, but the seconds from timeToLocalPush, with
        // 4.9 cut to 4: 93,784 s in all.
        EXPECT_EQ(n.interval_ms, (86'400 + 2 * 3'600 + 3 * 60 + 4) * 1000LL);
        EXPECT_EQ(n.repeats, 14);
        EXPECT_EQ(setup.StartSchedule.Day, static_cast<int>(static_cast<unsigned>(year_month_day(next).day())));
        EXPECT_EQ(setup.StartSchedule.Hour, 20);
        EXPECT_FALSE(holder.active_self());
    }
}

TEST_F(Reminder, ANegativeSettingOrAMissingDaySchedulesNothing) {
    setup.delay.Minutes = -1;
    holder.set_active(true);
    EXPECT_TRUE(notifications->sent.empty());
    EXPECT_TRUE(logged_containing(" Integer values must be positive numbers"));

    // An interval too long for 32 bits of seconds would wrap to a negative one.
    holder.set_active(false);
    setup.delay.Minutes = 0;
    // 30,000 days are 2,592,000,000 s, above the 32-bit limit of 2,147,483,647.
    setup.delay.Days = 30'000;
    holder.set_active(true);
    EXPECT_TRUE(notifications->sent.empty());

    holder.set_active(false);
    setup.delay.Days = 1;
    setup.ScheduleEnabled = true;
    // The arguments run day, month, year, so this is 30 February. Days is back at 1, which leaves
    // the date as the only reason to refuse.
    setup.StartSchedule = AndNotify::Schedule(30, 2, 2025, 8, 0, 0);
    holder.set_active(true);
    EXPECT_TRUE(notifications->sent.empty());
}

TEST_F(Reminder, WithoutAScheduleTheFirstComesAtOnceAndATintIsSentWhenAsked) {
    setup.ColorEnabled = true;
    setup.IconColor = {1, 0.5f, 0, 1};
    holder.set_active(true);
    ASSERT_EQ(notifications->sent.size(), 1u);
    EXPECT_EQ(notifications->sent[0].delay_ms, 0);
    // Half of 255 is 127.5, cut to 127 or 7F; rounding up would give 80. Alpha is not part of the
    // text.
    EXPECT_EQ(notifications->sent[0].icon_color, "#FF7F00");
    EXPECT_EQ(AndNotify::Notification::colorToHex(Color::white()), "#FFFFFF");
}

}  // namespace
}  // namespace gb
