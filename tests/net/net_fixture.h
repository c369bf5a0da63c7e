/*
 * Puts the process-wide state that network code reads into a known condition for one test and
 * clears or restores it afterwards. The constructor picks the save folder and empties the
 * preferences, then sets the clock, device facts, settings and services, and resets the clients
 * last. A test starts its requests, calls settle() to run frames until the replies are in or time
 * is up, and then looks at what the recorders and the log hold.
 */
#pragma once
// A fresh run for the network clients: preferences in memory, a manual clock, fixed device facts, hosts and keys of
// the test's own, and recording stand-ins of the analytics, attribution and notification services.

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/net_manager.h"
#include "net/remote_config_manager.h"
#include "platform/content/settings.h"
#include "platform/net/http.h"
#include "platform/net/loopback_server.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/system/clock.h"
#include "platform/system/device.h"
#include "platform/system/save_folder.h"
#include "platform/system/scratch_folder.h"
#include "platform/testing/engine_fixture.h"

namespace gb::testing {

struct RecordingNotifications : LocalNotifications {
    std::vector<LocalNotification> sent;
    void notify(const LocalNotification& n) override { sent.push_back(n); }
    void cancel(int) override {}
};

struct RecordingAnalytics : Analytics {
    std::vector<std::string> events;
    bool collecting = false;
    DependencyStatus answer = DependencyStatus::Available;
    // The answer arrives inside the call, before check_dependencies returns. A test that wants
    // another status must set answer before the code under test asks.
    void check_dependencies(std::function<void(DependencyStatus)> done) override { done(answer); }
    void set_collection_enabled(bool enabled) override { collecting = enabled; }
    void log_event(const std::string& name, std::vector<AnalyticsParameter>) override { events.push_back(name); }
};

struct RecordingAttribution : Attribution {
    std::vector<std::string> events;
    void log_event(const std::string& name, AttributionValues) override { events.push_back(name); }
    void log_ad_revenue(const std::string&, int, double, const std::string&, AttributionValues) override {}
};

// Made-up keys of the shapes the services use.
inline constexpr const char* kApiKey = "a1f21ceeaab95adb242958711c60b9f0";
inline constexpr const char* kAccessKey = "0f8e2c1a-5b6d-4e7f-8a9b-0c1d2e3f4a5b";
inline constexpr const char* kDeviceId = "00112233445566778899aabbccddeeff";

struct NetFixture : EngineFixture {
    // The test and Services share each recorder, so what the code under test sends through
    // Services can be read here.
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();

    // As a member it exists before the constructor body hands out its path, and it outlives the
    // destructor body.
    ScratchFolder save;

    // The device facts are copied before any is changed, because the destructor sets them again
    // for whatever test runs next.
    NetFixture() : m_facts(Device::facts()) {
        SaveFolder::choose(save.path());  // the stand-ins keep their records there
        Prefs::close();
        Prefs::erase_all();
        at_local(std::chrono::local_days{std::chrono::year{1970} / 1 / 2});
        DeviceFacts facts = m_facts;
        facts.unique_id = kDeviceId;
        facts.app_id = "com.velmora.glintbay";
        facts.app_version = "1.4";
        facts.region = "US";
        facts.time_zone = "Europe/Berlin";
        Device::set_facts(facts);
        // The doubled braces are fmt's escape for single ones; only the two lone pairs take the
        // keys. The hosts stay blank.
        Settings::overlay(fmt::format(R"({{"log_collector": {{"host": "", "port": 8443, "api_key": "{}"}},
                                          "remote_service": {{"host": "", "access_key": "{}", "eviroment": ""}}}})",
                                      kApiKey, kAccessKey),
                          "test");
        Services::install({.analytics = analytics, .attribution = attribution, .local_notifications = notifications});
        reset_network();
    }
    ~NetFixture() override {
        // The loop is shut down first, while the services, settings and clock it may still use are
        // those of the test.
        Loop::shut_down();
        reset_network();
        Settings::load();
        Device::set_facts(m_facts);
        Services::reset();
        Clock::use_real_time();
        Prefs::erase_all();
    }

    static void reset_network() {
        Http::reset();
        QXNetWork::NetManager::Reset();
        RemoteConfigManager::ClearCache();
    }
    static void at_local(LocalTime reading) { Clock::use_manual_time(from_local(reading)); }
    static void at_local(std::chrono::local_days day) { at_local(LocalTime(day)); }

    // Frames until every request is answered, with real time between them for the loopback server.
    void settle(float most_seconds = 10) {
        // The limit is measured on the steady clock, since the manual clock does not follow real
        // time. Running out of time is not reported here: the test's own checks have to notice it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(most_seconds);
        do {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (Http::pending() > 0 && std::chrono::steady_clock::now() < deadline);
        // One more frame after the last answer lets code that was waiting for it go on before the
        // test looks.
        frame();
    }
    bool logged_containing(std::string_view text) const {
        for (const auto& line : logged())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    DeviceFacts m_facts;
};

}  // namespace gb::testing
