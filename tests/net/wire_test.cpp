// Every request of the log collector and the remote service, sent through the network to the stand-ins of the
// maker's hosts behind a loopback server, and compared with what the hosts must receive.

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "net/log_manager.h"
#include "net/net_fixture.h"
#include "net/net_transport.h"
#include "net/recording_server.h"
#include "net/records/log_records.h"
#include "platform/core/object.h"
#include "sandbox/collector_host.h"
#include "sandbox/remote_host.h"

namespace gb {
namespace {

using testing::NetFixture;

struct Wire : NetFixture {
    testing::RecordingServer server{[](const HttpRequest& request) {
        return request.url.find("/api/") != std::string::npos ? sandbox::AnswerRemoteService(request)
                                                              : sandbox::AnswerCollector(request);
    }};

    Wire() {
        server.start();
        Settings::overlay(R"({"log_collector": {"host": "collector.test"}, "remote_service": {"host": "remote.test"}})",
                          "test");
        Http::set_address("collector.test", server.address());
        Http::set_address("remote.test", server.address());
    }
};

struct WireCase {
    const char* name;
    std::function<void()> send;
    std::vector<std::string> expected;  // in any order
};

const char* kPostHeaders = "Accept: text/json\nContent-Type: application/json\nTransfer-Encoding: chunked\n";

TEST_F(Wire, EveryOperationSendsWhatTheHostExpects) {
    const std::string collector = std::string("POST /?apikey=") + testing::kApiKey + "\n" + kPostHeaders + "\n";
    const std::string keyed = std::string("access-key: ") + testing::kAccessKey + "\n";
    const std::vector<WireCase> cases = {
        {"start: the announcement and the configuration request",
         [] { NetTransport::Instance(); },
         {std::string("POST /api/user.jsp\n") + kPostHeaders + keyed +
              "\n{\"clientTime\":86400016,\"request_id\":\"86400016" + testing::kDeviceId + "\",\"player_id\":\"" +
              testing::kDeviceId + "\",\"player_name\":\"" + testing::kDeviceId +
              "\",\"version\":\"1.4\",\"platform\":\"android\",\"country\":\"US\",\"timezone\":\"Europe/Berlin\"}",
          std::string("GET /api/remote_config.jsp?player_id=") + testing::kDeviceId +
              "&environment=RELEASED\nAccept: */*\n" + keyed + "\n"}},
        {"resource: flow, item type and id in lower case, currency as given",
         [] { LogManager::LogResource("Source", "SUB", "TenBallsBoost", "Gold", 300, 12); },
         {collector +
          R"({"clientTime":86400000,"flowType":"source","itemType":"sub","itemId":"tenballsboost",)"
          R"("currency":"Gold","amount":300,"level":12,"country":"US","version":"1.4","platform":"android"})"}},
        {"advert: the type's member name unchanged",
         [] { LogManager::LogAds("", AdsType::Interstitial, "", "", "", "reward_freecoin", 7); },
         {collector + R"({"clientTime":86400000,"sessionId":"","type":"Interstitial","adId":"","adSource":"",)"
                      R"("adName":"","adWhere":"reward_freecoin","level":7,"country":"US","version":"1.4",)"
                      R"("platform":"android"})"}},
        {"level: difficulty and status in lower case",
         [] { LogManager::LogLevel(31, LevelDifficulty::Hell, 95, PassLevelStatus::FailAfterPassed, ""); },
         {collector + R"({"clientTime":86400000,"level":31,"difficulty":"hell","duration":95,)"
                      R"("status":"failafterpassed","where":"","country":"US","version":"1.4","platform":"android"})"}},
        {"purchase start",
         [] { LogManager::LogInApp("com.velmora.glintbay.coins5", "", "", "", "$4.99", "shop", 40); },
         {collector + R"({"clientTime":86400000,"productId":"com.velmora.glintbay.coins5","transactionId":"",)"
                      R"("purchaseToken":"","currencyCode":"","price":"$4.99","where":"shop","level":40,)"
                      R"("country":"US","version":"1.4","platform":"android"})"}},
        {"a record to another address of the maker's services, with the access key",
         [] { QXNetWork::CSUpdateAdLog("s1", "shown").Send("https://remote.test/api/other.jsp", true); },
         {std::string("POST /api/other.jsp\n") + kPostHeaders + keyed +
          R"(
{"clientTime":86400000,"sessionId":"s1","status":"shown"})"}},
        {"a configuration request with a key, in the development set",
         [] {
             NetTransport::Instance().eviroment = QXNetWork::Evironment::DEV;
             QXNetWork::NetManager::Instance().LoadRemoteConfig("spring");
         },
         {std::string("GET /api/remote_config.jsp?player_id=") + testing::kDeviceId +
          "&key=spring&environment=DEV\nAccept: */*\n" + keyed + "\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.take();
        at_local(std::chrono::local_days{std::chrono::year{1970} / 1 / 2});
        c.send();
        settle();
        auto got = server.take();
        auto expected = c.expected;
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected);
    }
    EXPECT_EQ(server.errors(), 0) << "a host refused a request";
    EXPECT_EQ(
        std::count(std::istreambuf_iterator<char>(std::ifstream(SaveFolder::file("collector_records.jsonl")).rdbuf()),
                   std::istreambuf_iterator<char>(), '\n'),
        4);  // the collector's stand-in kept the four records
    EXPECT_FALSE(logged_containing(testing::kApiKey));
    EXPECT_FALSE(logged_containing(testing::kAccessKey));
    EXPECT_TRUE(logged_containing("Start Connect With: https://collector.test:8443/?apikey=***"));
}

}  // namespace
}  // namespace gb
