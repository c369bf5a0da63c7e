// The network modes of the stand-in hosts, as the driver switches them.

#include "sandbox/hosts.h"

#include <gtest/gtest.h>

#include "platform/net/http.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

// Serves one made-up host and fetches from it under each network mode. The mode and the served
// hosts are global, so both the sandbox and Http are reset at the end. fetch() runs the engine for
// a given time and tells "no answer yet" from a reply, which is what makes a delay measurable.
struct StandInHosts : EngineFixture {
    StandInHosts() {
        Http::reset();
        sandbox::serve("game.test", [](const HttpRequest&) { return HttpReply{.status = 200, .text = "fine"}; });
    }
    ~StandInHosts() override {
        sandbox::reset();
        Http::reset();
    }
    HttpReply fetch(float seconds = 0.1f) {
        HttpCall call = Http::get("https://game.test/x");
        run(seconds);
        return call.done() ? call.reply() : HttpReply{.error = "unanswered"};
    }
};

TEST_F(StandInHosts, EachModeChangesHowEveryServedHostAnswers) {
    EXPECT_EQ(fetch().text, "fine");

    sandbox::set_network_mode(sandbox::NetworkMode::Down);
    EXPECT_TRUE(fetch().network_error);

    sandbox::set_network_mode(sandbox::NetworkMode::Slow);
    // Half a second short of the delay, so the call is still open when fetch() gives up on it.
    EXPECT_EQ(fetch(sandbox::kSlowSeconds - 0.5f).error, "unanswered");
    sandbox::set_network_mode(sandbox::NetworkMode::Slow);
    EXPECT_EQ(fetch(sandbox::kSlowSeconds + 0.2f).text, "fine");

    sandbox::set_network_mode(sandbox::NetworkMode::Garbage);
    const std::string first = fetch().text, second = fetch().text;
    EXPECT_NE(first, "fine");
    // Garbage differs from one request to the next.
    EXPECT_NE(first, second);

    sandbox::set_network_mode(sandbox::NetworkMode::Up);
    EXPECT_EQ(fetch().text, "fine");
}

}  // namespace
}  // namespace gb
