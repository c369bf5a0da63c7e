/*
 * Stands in for three outside services by writing what the game hands them to the log.
 * UseLoggedServices puts one object of each kind into a ServiceSet, and calls made through the set
 * then end here. Event values become "name=value" texts joined by commas. The classes hold no
 * state, so no call depends on an earlier one.
 */
#include "sandbox/logged_services.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/base/log.h"
#include "platform/services/main_thread.h"

namespace gb::sandbox {

namespace {
std::string parameter_text(const AnalyticsParameter& parameter) {
    // The lambda is built for each kind the variant can hold, so a kind added to
    // AnalyticsParameter must be one that fmt can print. A parameter "level" holding 3 gives
    // "level=3".
    return std::visit([&](const auto& value) { return fmt::format("{}={}", parameter.name, value); }, parameter.value);
}

class LoggedAnalytics final : public Analytics {
public:
    void check_dependencies(std::function<void(DependencyStatus)> done) override {
        // Posted instead of called at once, so the answer comes through the main thread's queue;
        // done is copied because the argument is gone by then.
        if (done) MainThread::post([done] { done(DependencyStatus::Available); });
    }
    void set_collection_enabled(bool enabled) override { log::info("analytics (stand-in): collection {}", enabled); }
    void log_event(const std::string& name, std::vector<AnalyticsParameter> parameters) override {
        std::vector<std::string> texts;
        for (const auto& p : parameters) texts.push_back(parameter_text(p));
        log::info("analytics (stand-in): {} {}", name, fmt::join(texts, ", "));
    }
};

class LoggedAttribution final : public Attribution {
public:
    void log_event(const std::string& name, AttributionValues values) override {
        std::vector<std::string> texts;
        for (const auto& [key, value] : values) texts.push_back(key + "=" + value);
        log::info("attribution (stand-in): {} {}", name, fmt::join(texts, ", "));
    }
    void log_ad_revenue(const std::string& network, int mediation_code, double revenue, const std::string& currency,
                        AttributionValues) override {
        log::info("attribution (stand-in): revenue {} {} {} ({})", network, revenue, currency, mediation_code);
    }
};

class LoggedNotifications final : public LocalNotifications {
public:
    void notify(const LocalNotification& n) override {
        log::info("notification (stand-in): #{} \"{}\" \"{}\" tint {} in {} ms, then every {} ms, {} more", n.id,
                  n.title, n.content, n.icon_color.value_or("none"), n.delay_ms, n.interval_ms, n.repeats);
    }
    void cancel(int id) override { log::info("notification (stand-in): #{} cancelled", id); }
};
}  // namespace

// The set's other services stay as they were.
void UseLoggedServices(ServiceSet& set) {
    set.analytics = std::make_shared<LoggedAnalytics>();
    set.attribution = std::make_shared<LoggedAttribution>();
    set.local_notifications = std::make_shared<LoggedNotifications>();
}

}  // namespace gb::sandbox
