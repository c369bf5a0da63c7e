/*
 * Sends named events to the two services and counts advert views in Prefs, so that chosen totals
 * become events of their own. LogInter and LogReward differ only in the Milestones they pass to
 * count_view.
 */
#include "net/hx_tracking.h"

#include <algorithm>
#include <array>
#include <string>

#include "net/hx_fb_analytics.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"

namespace gb {

namespace {
struct Milestones {
    std::string_view key;
    std::array<int, 3> counts;
    std::string_view event_prefix;
    std::string_view trace;
};

constexpr Milestones kInter{HX_Tracking::kInterCount, {3, 5, 10}, "inters_", "inter show "};
constexpr Milestones kReward{HX_Tracking::kRewardCount, {1, 3, 5}, "reward_", "rv show "};

void count_view(const Milestones& m) {
    const int count = Prefs::get_int(m.key) + 1;
    Prefs::set_int(m.key, count);
    log::info("Show {}", count);
    // Only an exact match sends: the third interstitial gives "inters_3" and the fourth nothing.
    // The count is stored before this test, so each view moves it on.
    if (std::find(m.counts.begin(), m.counts.end(), count) == m.counts.end()) return;
    HX_Tracking::LogEvent(std::string(m.event_prefix) + std::to_string(count));
    log::info("{}{} times", m.trace, count);
}
}  // namespace

void HX_Tracking::LogEvent(std::string_view eventName) {
    const std::string name(eventName);
    if (HX_FB_Analytics::Instance && HX_FB_Analytics::Instance->isActive) Services::analytics().log_event(name);
    Services::attribution().log_event("af_" + name);
}

void HX_Tracking::LogInter() {
    count_view(kInter);
}

void HX_Tracking::LogReward() {
    count_view(kReward);
}

}  // namespace gb
