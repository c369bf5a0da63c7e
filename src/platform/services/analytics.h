#pragma once
// The analytics service: named events with parameters. Its readiness check may finish on another thread; the
// answer is still delivered on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gb {

enum class DependencyStatus { Available, Missing, UpdateRequired, Disabled, Other };
std::string_view name(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void check_dependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void set_collection_enabled(bool enabled) = 0;
    // Parameters keep their order.
    virtual void log_event(const std::string& name, std::vector<AnalyticsParameter> parameters = {}) = 0;
};

}  // namespace gb
