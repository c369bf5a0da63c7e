// The logged stand-ins keep what they were given for the driver's sent, and analytics reports ready a frame later.

#include "sandbox/logged_services.h"

#include <gtest/gtest.h>

#include "platform/services/services.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

// Installs the logged services and checks what reaches their outbox. The outbox is shared and
// outlives a test, so the constructor empties it before anything is logged, and the destructor
// takes the services out again.
struct LoggedServices : EngineFixture {
    LoggedServices() {
        Services::install(sandbox::logged_services());
        sandbox::take_outbox();
    }
    ~LoggedServices() override { Services::reset(); }
};

TEST_F(LoggedServices, KeepWhatTheyWereGivenUntilItIsTaken) {
    std::optional<DependencyStatus> status;
    Services::analytics().check_dependencies([&](DependencyStatus s) { status = s; });
    // The callback must not run inside the call itself; the answer is there one frame later.
    EXPECT_FALSE(status);
    frame();
    EXPECT_EQ(status, DependencyStatus::Available);

    Services::analytics().log_event("harvest", {{"building", std::string("farm")}, {"coins", int64_t{40}}});
    Services::attribution().log_event("af_purchase", {{"af_revenue", "0.99"}});
    Services::local_notifications().notify({.id = 3, .title = "Lives are full", .delay_ms = 900'000});
    // Cancelling does not remove the notification logged above: it adds an entry of its own, hence
    // two below.
    Services::local_notifications().cancel(3);
    const auto outbox = sandbox::take_outbox();
    // Both services write to one list, in the order of the calls.
    ASSERT_EQ(outbox.events.size(), 2u);
    EXPECT_EQ(outbox.events[0]["service"], "analytics");
    EXPECT_EQ(outbox.events[0]["name"], "harvest");
    EXPECT_EQ(outbox.events[0]["parameters"]["coins"], 40);
    EXPECT_EQ(outbox.events[1]["parameters"]["af_revenue"], "0.99");
    ASSERT_EQ(outbox.notifications.size(), 2u);
    EXPECT_EQ(outbox.notifications[0]["delayMs"], 900'000);
    EXPECT_EQ(outbox.notifications[1]["cancel"], true);
    // Taking the outbox empties it.
    EXPECT_TRUE(sandbox::take_outbox().events.empty());
}

}  // namespace
}  // namespace gb
