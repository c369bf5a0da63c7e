// The first scene's service objects with the settings of the repository: everything is answered in-process.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/firebase_analytics.h"
#include "net/hx_fb_analytics.h"
#include "net/hx_remote.h"
#include "net/net_fixture.h"
#include "net/net_transport.h"
#include "net/views/service_objects.h"
#include "platform/core/object.h"
#include "sandbox/collector_host.h"
#include "sandbox/remote_host.h"

namespace gb {
namespace {

struct FirstScene : testing::NetFixture {
    std::vector<std::string> hosts;
    FirstScene() {
        Settings::load();  // hosts and keys blank
        sandbox::ServeCollectorHost();
        sandbox::ServeRemoteHost();
        Http::set_observer(
            [this](const HttpRequest& request) { hosts.push_back(request.url.substr(0, request.url.find('?'))); });
    }
};

TEST_F(FirstScene, WithTheDefaultSettingsNothingLeavesTheMachine) {
    add_service_objects();
    add_service_objects();  // a second start finds them
    int fresh = 0;
    QXNetWork::NetManager::OnCallback.add([&] { ++fresh; });
    settle();
    EXPECT_EQ(hosts, (std::vector<std::string>{"https://remote.localhost/api/user.jsp",
                                               "https://remote.localhost/api/remote_config.jsp"}));
    EXPECT_EQ(fresh, 1);  // the stand-in's configuration was taken
    EXPECT_TRUE(Firebase_Analytics::current->isInit_firebase);
    EXPECT_TRUE(HX_FB_Analytics::Instance->isActive);
    ASSERT_EQ(notifications->sent.size(), 1u);
    EXPECT_GT(notifications->sent[0].interval_ms, 0);

    run(0.5f);  // the older update check finds this version the newest
    ASSERT_TRUE(HX_Remote::current);
    EXPECT_FALSE(HX_Remote::SortsBefore("1.4", HX_Remote::current->version));
    EXPECT_TRUE(HX_Remote::SortsBefore("1.3", "1.4"));
    EXPECT_EQ(Object::find("HX_Services").get()->get_all<HX_Remote>().size(), 1u);
}

// Without a stand-in, a blank host still names this machine: the request goes to loopback, never to a resolver.
TEST_F(FirstScene, ABlankHostWithoutItsStandInStaysOnThisMachine) {
    Http::reset();
    testing::LoopbackServer server{sandbox::AnswerCollector};
    server.start();
    Settings::overlay(fmt::format(R"({{"log_collector": {{"port": {}}}}})", server.port()), "test");
    const std::string url = NetTransport::CollectorAddress("");
    EXPECT_EQ(url, fmt::format("https://collector.localhost:{}/?apikey=", server.port()));
    // The loopback server speaks plain HTTP, so the secure request fails in the handshake: it got there.
    HttpCall call = Http::send({.method = "POST", .url = url, .body = "{}", .timeout = 5});
    settle();
    ASSERT_TRUE(call.done());
    EXPECT_TRUE(call.reply().network_error);
    EXPECT_THAT(call.reply().error, ::testing::HasSubstr("SSL"));  // the handshake met the plain server
}

}  // namespace
}  // namespace gb
