/*
 * Assembles the objects that carry the network and analytics components. The services are looked
 * up by name and built only if absent, whereas each request for an analytics profile creates a new
 * object and returns it to the caller.
 */
#include "net/views/service_objects.h"

#include "net/analytics_server.h"
#include "net/and_notify/notification_setup.h"
#include "net/firebase_analytics.h"
#include "net/hx_fb_analytics.h"
#include "net/hx_push.h"
#include "net/hx_remote.h"
#include "net/net_transport.h"
#include "platform/core/object.h"
#include "platform/system/device.h"
#include "ui/screen/screen_class.h"
#include "ui/screen/set_aspect_ratio.h"

namespace gb {

namespace {
constexpr const char* kServicesName = "HX_Services";
constexpr const char* kReminderTitle = "Glintbay";
constexpr int kReminderDays = 1;  // between reminders, with HX_Push's seconds on top

void add_reminder(Object& services) {
    // The holder is switched off before the component is added, so that nothing is scheduled until
    // the delay is filled in. HX_Push is then given the holder.
    Object& holder = Object::create("AndroidLocalPush", &services);
    holder.set_active(false);  // only switching it on schedules
    auto& setup = holder.add<AndNotify::NotificationSetup>();
    setup.delay = {.Days = kReminderDays, .Hours = 0, .Minutes = 0, .Seconds = 0, .Count = HX_Push::kReminders};
    auto& push = services.add<HX_Push>();
    push.Title = kReminderTitle;
    push.AndroidLocalPushObj = holder;
}
}  // namespace

void add_service_objects() {
    // The name is the guard against a second set, so lookup and creation must use the same
    // constant.
    if (Object::find(kServicesName)) return;
    NetTransport::Instance();
    Object& services = Object::create(kServicesName);
    services.keep();
    services.add<HX_FB_Analytics>();
    services.add<Firebase_Analytics>();
    // The newest version is this one: the older update popup stays closed, the menu's update form decides.
    services.add<HX_Remote>().version = Device::facts().app_version;
    add_reminder(services);
}

Object& add_analytics_profile() {
    Object& holder = Object::create("AnalyticsServer");
    auto& shape = holder.add<SetAspectRatio>();
    // Read straight after the add, so the index must be set by then: up to 2 is a tablet, 3 and
    // above a phone.
    shape.screenRat = shape.indexScreen <= 2 ? "tablet" : "phone";
    holder.add<AnalyticsServer>();
    return holder;
}

}  // namespace gb
