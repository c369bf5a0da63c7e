// The attribution service's milestones and the revenue's mediation code.

#include "net/appsflyer_tracking.h"

#include <gtest/gtest.h>

#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/testing/engine_fixture.h"
#include "sandbox/logged_services.h"

namespace gb {
namespace {

// Starts each test from erased preferences, logging services and an empty outbox. The erased
// preferences matter for the session counter, which would otherwise go on from an earlier test.
struct Attribution : EngineFixture {
    Attribution() {
        Prefs::erase_all();
        Services::install(sandbox::logged_services());
        sandbox::take_outbox();
    }
    ~Attribution() override { Services::reset(); }
    // Takes the events out of the outbox and keeps only their names, in the order sent. What it
    // has returned is not there for a second call.
    static std::vector<std::string> sent() {
        std::vector<std::string> names;
        for (const auto& e : sandbox::take_outbox().events) names.push_back(e["name"]);
        return names;
    }
};

TEST_F(Attribution, PassLevelIsSentForTheListedLevelsOnly) {
    // 2, 99 and 101 are neighbours of listed levels, so a range check in place of the list would
    // send too much.
    for (int level : {1, 2, 5, 99, 100, 101}) AppsflyerTracking::LogPassLevel(level);
    EXPECT_EQ(sent(), (std::vector<std::string>{"af_pass_level_1", "af_pass_level_5", "af_pass_level_100"}));
}

TEST_F(Attribution, TheSelfCountingSessionStartSendsAtTheFirstFiveAndTheTenth) {
    // No number is passed in; the call keeps its own count. Of twelve starts, the sixth to ninth
    // and the last two send nothing.
    for (int i = 0; i < 12; ++i) AppsflyerTracking::LogSessionStart();
    EXPECT_EQ(sent(), (std::vector<std::string>{"af_session_start_1", "af_session_start_2", "af_session_start_3",
                                                "af_session_start_4", "af_session_start_5", "af_session_start_10"}));
}

TEST_F(Attribution, RevenueCarriesTheFormatAndTheCodeOfWhoSoldIt) {
    AppsflyerTracking::LogAdRevenue("net", AppsflyerTracking::MediationLabel(), 0.5, "USD", "INTER");
    AppsflyerTracking::LogAdRevenue("net", "other", 0.25, "EUR", "APPOPEN");
    // Taken once into a local, since the checks below need both events from the same take.
    const auto events = sandbox::take_outbox().events;
    // Stops the test here if an event is absent, before the indexing below would run past the end.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["parameters"]["mediation"], AppsflyerTracking::kMediationCode);
    EXPECT_EQ(events[0]["parameters"]["ad_type"], "INTER");
    EXPECT_EQ(events[1]["parameters"]["mediation"], AppsflyerTracking::kOtherCode);
    EXPECT_EQ(events[1]["parameters"]["currency"], "EUR");
}

}  // namespace
}  // namespace gb
