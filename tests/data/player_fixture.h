#pragma once
// A fresh engine with preferences in memory, both clocks at a fixed instant that moves only as the test says, and
// the player state back to what a new run starts with.

#include <chrono>
#include <string>
#include <vector>

#include "data/variable_system.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/testing/engine_fixture.h"

namespace gb::testing {

// Keeps the names of the events logged to analytics.
struct RecordedAnalytics : Analytics {
    std::vector<std::string> events;
    void check_dependencies(std::function<void(DependencyStatus)> done) override { done(DependencyStatus::Available); }
    void set_collection_enabled(bool) override {}
    void log_event(const std::string& name, std::vector<AnalyticsParameter>) override { events.push_back(name); }
};

inline LocalTime at(std::string_view text) {
    return *culture::parse_date_time(text);
}

struct PlayerFixture : EngineFixture {
    static constexpr std::string_view kStart = "2025-03-10T12:00:00";

    PlayerFixture() {
        Prefs::close();
        Clock::use_manual_time(from_local(at(kStart)));
        fresh_run();
    }
    ~PlayerFixture() override {
        Prefs::close();
        Clock::use_real_time();
        Services::reset();
    }

    // What the static state holds before Start in a new run.
    static void fresh_run() {
        VariableSystem::maxOfHeart = 5;
        VariableSystem::isLimitedTime = false;
        VariableSystem::DateOfExit.clear();
        VariableSystem::RestLifeTimer = 0;
        VariableSystem::levelCurrent = 0;
        VariableSystem::levelLimited = VariableSystem::racerTournamentLimit = 0;  // set by Start
        VariableSystem::isSound = VariableSystem::isMusic = VariableSystem::isEnableNotify = true;
        VariableSystem::Coins(0);
        VariableSystem::Heart(0);
        Prefs::erase_all();
        VariableSystem::ReloadBoosts();
    }

    static void away(std::chrono::seconds span) { Clock::advance(span); }
};

}  // namespace gb::testing
