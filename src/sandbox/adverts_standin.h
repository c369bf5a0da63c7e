#pragma once
// The stand-in of both advert networks. A full-screen advert is a short placeholder over every scene that says it
// is a stand-in, with a close button ("TestAdvert/close"); a rewarded video earns its reward once it has run
// kRewardSeconds of real time. The banner and the medium rectangle are labelled boxes that let taps through.
// Every answer comes on a later frame and the placeholder counts real time, so a paused game does not hold it.
//
// The fill mode is shared by both networks: rewarded (the default) fills only the mediation service's rewarded
// videos, all fills every unit of both, none fills nothing.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/core/ref.h"
#include "platform/services/adverts.h"

namespace gb {
class Object;
}

namespace gb::sandbox {

enum class AdvertFill { All, Rewarded, None };

class TestAdverts final : public Adverts, public std::enable_shared_from_this<TestAdverts> {
public:
    static constexpr float kRewardSeconds = 3;  // of real time, for a rewarded video to pay
    static constexpr double kRevenue = 0.002;   // dollars an impression, so that the reports carry a value

    // fallback: this is the second network, which only ever fills app-open adverts and interstitials.
    TestAdverts(std::string network_name, bool fallback);

    void initialize(const std::string& sdk_key, std::function<void()> done) override;
    bool initialized() const override { return m_initialized; }
    void set_events(AdFormat format, AdEvents events) override;
    void load(AdFormat format, const std::string& ad_unit_id) override;
    bool is_ready(AdFormat format, const std::string& ad_unit_id) const override;
    void show(AdFormat format, const std::string& ad_unit_id) override;
    void create_view(AdFormat format, const std::string& ad_unit_id, AdPosition position) override;
    void show_view(const std::string& ad_unit_id) override;
    void hide_view(const std::string& ad_unit_id) override;
    void stop_auto_refresh(const std::string& ad_unit_id) override;
    bool is_tablet() const override { return false; }
    void show_debugger() override {}
    std::string vendor_name() const override { return m_network; }

    // The placeholder's close button; the reward, when earned, was told before.
    void close();
    // Whether a full-screen placeholder is on screen, and its format.
    std::optional<AdFormat> showing() const { return m_showing; }
    // What is on screen of the placed views, by unit.
    bool view_shown(const std::string& ad_unit_id) const;

private:
    struct View {
        AdFormat format = AdFormat::Banner;
        AdPosition position = AdPosition::BottomCenter;
        Ref<Object> object;
        bool loaded = false;
    };

    bool fills(AdFormat format) const;
    AdInfo info(AdFormat format, const std::string& unit) const;
    const AdEvents& events(AdFormat format) const { return m_events[static_cast<int>(format)]; }
    void open(AdFormat format, const std::string& unit);
    void earn();

    std::string m_network;
    bool m_fallback;
    bool m_initialized = false;
    AdEvents m_events[5];
    std::set<std::pair<int, std::string>> m_ready;
    std::map<std::string, View> m_views;
    std::optional<AdFormat> m_showing;
    std::string m_showing_unit;
    bool m_earned = false;
    Ref<Object> m_overlay;
};

void set_advert_fill(AdvertFill fill);
AdvertFill advert_fill();
// The two stand-ins of this run, made by install(): the mediation service and the second network.
std::shared_ptr<TestAdverts> test_adverts();
std::shared_ptr<TestAdverts> test_fallback_adverts();
void make_test_adverts();

}  // namespace gb::sandbox
