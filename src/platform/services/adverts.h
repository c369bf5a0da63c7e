#pragma once
// An advertising network: full-screen units (interstitial, rewarded video, app-open) loaded and shown by ad-unit id,
// and placed views (banner, medium rectangle). Events come on the main thread. The registry holds two: the mediation
// service, and a second network that backs it up for app-open and interstitial adverts.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace gb {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle, AppOpen };
// "INTER", "REWARDED", "BANNER", "MREC", "APPOPEN".
std::string_view name(AdFormat format);

enum class AdPosition { TopCenter, BottomCenter, Centered };

struct AdInfo {
    std::string ad_unit_id;
    std::string network_name;
    std::string ad_format;
    double revenue = 0;          // of this impression, in currency
    int64_t revenue_micros = 0;  // the same in millionths, from networks that report it so
    std::string currency = "USD";
};

struct AdError {
    int code = 0;
    std::string message;
    std::string load_failure;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// Any member may be left empty.
struct AdEvents {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const std::string& ad_unit_id, const AdError&)> load_failed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdError&, const AdInfo&)> display_failed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdReward&, const AdInfo&)> reward_received;
    std::function<void(const AdInfo&)> revenue_paid;
    std::function<void(const AdInfo&)> expanded;
    std::function<void(const AdInfo&)> collapsed;
};

class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void initialize(const std::string& sdk_key, std::function<void()> done) = 0;
    virtual bool initialized() const = 0;
    // One set of events per format; a later set replaces the earlier.
    virtual void set_events(AdFormat format, AdEvents events) = 0;

    virtual void load(AdFormat format, const std::string& ad_unit_id) = 0;
    virtual bool is_ready(AdFormat format, const std::string& ad_unit_id) const = 0;
    // Full-screen units; answered by displayed or display_failed.
    virtual void show(AdFormat format, const std::string& ad_unit_id) = 0;

    // Banner and medium rectangle. A created view loads and refreshes by itself until told not to.
    virtual void create_view(AdFormat format, const std::string& ad_unit_id, AdPosition position) = 0;
    virtual void show_view(const std::string& ad_unit_id) = 0;
    virtual void hide_view(const std::string& ad_unit_id) = 0;
    virtual void stop_auto_refresh(const std::string& ad_unit_id) = 0;

    virtual bool is_tablet() const = 0;
    virtual void show_debugger() = 0;
    // The network's own name, as analytics reports it.
    virtual std::string vendor_name() const = 0;
};

}  // namespace gb
