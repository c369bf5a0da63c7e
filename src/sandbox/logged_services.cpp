#include "sandbox/logged_services.h"

#include "platform/base/log.h"
#include "platform/services/main_thread.h"

namespace gb::sandbox {

namespace {
constexpr size_t kOutboxCap = 10'000;  // per list, so that a run without takers does not grow without end

Outbox& outbox() {
    static Outbox box;
    return box;
}

void keep(nlohmann::json& list, nlohmann::json entry) {
    if (list.size() >= kOutboxCap) list.erase(list.begin());
    list.push_back(std::move(entry));
}

void keep_event(const char* service, const std::string& name, nlohmann::json parameters) {
    log::info("{} (stand-in): {} {}", service, name,
              parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    keep(outbox().events, {{"service", service}, {"name", name}, {"parameters", std::move(parameters)}});
}

class LoggedAnalytics final : public Analytics {
public:
    void check_dependencies(std::function<void(DependencyStatus)> done) override {
        if (done) MainThread::post([done] { done(DependencyStatus::Available); });
    }
    void set_collection_enabled(bool enabled) override { log::info("analytics (stand-in): collection {}", enabled); }
    void log_event(const std::string& name, std::vector<AnalyticsParameter> parameters) override {
        nlohmann::json values = nlohmann::json::object();
        for (const auto& p : parameters) std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
        keep_event("analytics", name, std::move(values));
    }
};

class LoggedAttribution final : public Attribution {
public:
    void log_event(const std::string& name, AttributionValues values) override {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, value] : values) out[key] = value;
        keep_event("attribution", name, std::move(out));
    }
    void log_ad_revenue(const std::string& network, int mediation_code, double revenue, const std::string& currency,
                        AttributionValues extra) override {
        nlohmann::json out = {
            {"network", network}, {"mediation", mediation_code}, {"revenue", revenue}, {"currency", currency}};
        for (const auto& [key, value] : extra) out[key] = value;
        keep_event("attribution", "ad_revenue", std::move(out));
    }
};

class LoggedNotifications final : public LocalNotifications {
public:
    void notify(const LocalNotification& n) override {
        log::info("notification (stand-in) #{}: \"{}\" in {} ms", n.id, n.title, n.delay_ms);
        keep(outbox().notifications, {{"id", n.id},
                                      {"title", n.title},
                                      {"content", n.content},
                                      {"iconColor", n.icon_color ? nlohmann::json(*n.icon_color) : nullptr},
                                      {"delayMs", n.delay_ms},
                                      {"intervalMs", n.interval_ms},
                                      {"repeats", n.repeats}});
    }
    void cancel(int id) override { keep(outbox().notifications, {{"id", id}, {"cancel", true}}); }
};
}  // namespace

ServiceSet logged_services() {
    return {.analytics = std::make_shared<LoggedAnalytics>(),
            .attribution = std::make_shared<LoggedAttribution>(),
            .local_notifications = std::make_shared<LoggedNotifications>()};
}

Outbox take_outbox() {
    return std::exchange(outbox(), {});
}

}  // namespace gb::sandbox
