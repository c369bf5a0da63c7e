/*
 * Forwards advert revenue and milestone counts to the attribution service. The milestone methods
 * share one exact-match filter and keep no state; the launch counter is the exception, as it
 * stores its own count in the preferences.
 */
#include "net/appsflyer_tracking.h"

#include <algorithm>
#include <initializer_list>

#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"

namespace gb {

namespace {
// Only an exact match sends: of 3, 5 and 10, a count of 5 gives "af_inters_5" and 4 gives nothing.
// A milestone that is jumped over is not sent later.
void send_at(std::initializer_list<int> counts, int count, std::string_view prefix) {
    if (std::find(counts.begin(), counts.end(), count) == counts.end()) return;
    Services::attribution().log_event(std::string(prefix) + std::to_string(count));
}
}  // namespace

std::string AppsflyerTracking::MediationLabel() {
    return Settings::text(kMediationLabelSetting, "mediation");
}

void AppsflyerTracking::LogAdRevenue(const std::string& network, const std::string& label, double revenue,
                                     const std::string& currency, const std::string& format) {
    // The label must match exactly; any other text is booked under the second code.
    const int code = label == MediationLabel() ? kMediationCode : kOtherCode;
    Services::attribution().log_ad_revenue(network, code, revenue, currency, {{"ad_type", format}});
    log::info("ad revenue: {} {} {} {} {}", network, label, revenue, currency, format);
}

void AppsflyerTracking::LogPassLevel(int level) {
    send_at({1, 5, 10, 20, 30, 50, 100}, level, "af_pass_level_");
}

void AppsflyerTracking::LogSessionStart(int count) {
    Services::attribution().log_event("af_session_start_" + std::to_string(count));
}

void AppsflyerTracking::LogSessionStart() {
    const int count = Prefs::get_int(kSessionKey) + 1;
    // Saved before the filter below, so that the silent launches 6 to 9 still lead up to the 10th.
    Prefs::set_int(kSessionKey, count);
    if (count > 5 && count != 10) return;
    // Calls the overload with a count, which sends without touching the stored number.
    LogSessionStart(count);
    log::info("LOG SESSION: {}", count);
}

void AppsflyerTracking::LogInter(int count) {
    send_at({3, 5, 10}, count, "af_inters_");
}

void AppsflyerTracking::LogRewardAds(int count) {
    send_at({1, 3, 5, 10}, count, "af_rv_");
}

}  // namespace gb
