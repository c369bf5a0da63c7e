// Every request of the game server's client, the log collector and the remote service, sent through libcurl to the
// stand-ins of the maker's hosts behind a loopback server, and compared with the literal text the hosts must receive.

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "net/analytics_server.h"
#include "net/log_manager.h"
#include "net/net_fixture.h"
#include "net/net_transport.h"
#include "net/recording_server.h"
#include "net/records/log_records.h"
#include "net/torvo.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/system/random.h"
#include "sandbox/collector_host.h"
#include "sandbox/game_server_host.h"
#include "sandbox/remote_host.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

using testing::NetFixture;

struct TaskHost : Component {};

struct Wire : NetFixture {
    sandbox::GameServerHost game_server;  // records in memory
    testing::RecordingServer server{[this](const HttpRequest& request) {
        if (request.url.find(Torvo::kBasePath) != std::string::npos) return game_server.answer(request);
        return request.url.find("/api/") != std::string::npos ? sandbox::AnswerRemoteService(request)
                                                              : sandbox::AnswerCollector(request);
    }};
    TaskHost* host = nullptr;

    Wire() {
        server.start();
        Settings::overlay(R"({"log_collector": {"host": "collector.test"}, "remote_service": {"host": "remote.test"},
                              "game_server": {"host": ""}})",
                          "test");
        Http::set_address("collector.test", server.address());
        Http::set_address("remote.test", server.address());
        Http::set_address(std::string(Torvo::kLocalHost), server.address());
        host = &Object::create("host").add<TaskHost>();
    }
    // Starts the load test with fixed draws and stops it once its first record has arrived.
    void first_load_test_record() {
        Settings::overlay(
            R"({"load_test": {"urlTest": ")" + server.address() + R"(/push?apikey=0123456789abcdef0123456789abcdef"}})",
            "test");
        Random::cosmetic().reseed(7);
        auto& flood = Object::create("flood").add<TaskHost>();
        flood.start_routine(Torvo::IEPushEvent());
        for (int i = 0; i < 5000 && server.count() == 0; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Object::destroy(flood.object());
        Settings::overlay(R"({"load_test": {"urlTest": ""}})", "test");
    }
    // A game-server task, started as its callers start it.
    std::function<void()> task(const std::function<Routine()>& make) {
        return [this, make] { host->start_routine(make()); };
    }
};

struct WireCase {
    const char* name;
    std::function<void()> send;
    std::vector<std::string> expected;  // in any order
};

const char* kPostHeaders = "Accept: text/json\nContent-Type: application/json\nTransfer-Encoding: chunked\n";

std::string put(const char* script, const char* body) {
    return std::string("PUT /Glintbay/api/user/") + script + "\nAccept: text/json\nContent-Type: application/json\n\n" +
           body;
}
std::string get(const char* target) {
    return std::string("GET /Glintbay/api/user/") + target + "\nAccept: */*\n\n";
}

TEST_F(Wire, EveryOperationSendsWhatTheHostExpects) {
    const std::string collector = std::string("POST /?apikey=") + testing::kApiKey + "\n" + kPostHeaders + "\n";
    const std::string keyed = std::string("access-key: ") + testing::kAccessKey + "\n";
    const std::vector<WireCase> cases = {
        // The game server. UTF-8 bodies keep every letter; quotes and backslashes are escaped.
        {"CreateUser",
         task([] { return Torvo::CreateUser("1001", "Trần \"Q\" \\", ""); }),
         {put("createuser.php", R"({"FbId":"1001","UserName":"Trần \"Q\" \\","Country":""})")}},
        {"CreateAnalytics",
         task([] { return Torvo::CreateAnalytics("1001", "Trần", "12/29/2026", "19:9", "Android"); }),
         {put(
             "createanalytics.php",
             R"({"FbId":"1001","UserName":"Trần","DayActived":"12/29/2026","DeviceType":"19:9","Platform":"Android"})")}},
        // Records: numbers as JSON numbers, in the record's order rather than the arguments'.
        {"PostUserUpdateInfor",
         task([] { return Torvo::PostUserUpdateInfor("1001", 250, "a|b", "m\n", 2); }),
         {put("updateinforuser.php",
              R"({"FbId":"1001","Coins":250,"AchievementData":"a|b","MissionDailyData":"m\n","Vip":2})")}},
        {"PostUpdateUserCurrent",
         task([] { return Torvo::PostUpdateUserCurrent("1001", 37, 123456, 88); }),
         {put("updateusercurrent.php", R"({"FbId":"1001","Level":37,"HighScore":123456,"TotalStar":88})")}},
        {"PostUpdateLevelData",
         task([] { return Torvo::PostUpdateLevelData("1001", "1-100-3-1|"); }),
         {put("updateleveldata.php", R"({"FbId":"1001","LevelData":"1-100-3-1|"})")}},
        // ASCII bodies: one question mark a letter outside ASCII.
        {"PostUpdateRacerData",
         task([] { return Torvo::PostUpdateRacerData("1001", "Đức"); }),
         {put("updatedataracer.php", R"({"FbId":"1001","RacerTournament":"??c"})")}},
        {"GetMeInfor", task([] { return Torvo::GetMeInfor("1001"); }), {get("getuserinfor.php?FbId=1001")}},
        // An id that would add a member of its own is escaped.
        {"GetMeInfor, an id with query characters",
         task([] { return Torvo::GetMeInfor("10 01&Level=1"); }),
         {get("getuserinfor.php?FbId=10%2001%26Level%3D1")}},
        {"UpdateAnalytics",
         task([] { return Torvo::UpdateAnalytics("1001", 40, 12, 9, 1, "3", 5000, 4200); }),
         {put("updateanalytics.php",
              R"({"FbId":"1001","DaysSinceInstall":12,"DaysActivity":9,"HighestUnlockedLevel":40,"CoinsCollect":5000,)"
              R"("CoinsSpend":4200,"IsPayer":1,"PayIndex":"3"})")}},
        {"GetDayInstalled",
         task([] { return Torvo::GetDayInstalled("1001"); }),
         {get("getdayinstalled.php?FbId=1001")}},
        {"SendFeedBack",
         task([] { return Torvo::SendFeedBack("dev", 4, "nice"); }),
         {put("sendfeedback.php", R"({"DeviceID":"dev","Rate":4,"Feedback":"nice"})")}},
        // The analytics profile sends itself through the same script, from the persistent localization object.
        {"AnalyticsServer::SendDataToSever",
         [] {
             Object::create(std::string(LocalizationManager::kObjectName)).add<LocalizationManager>();
             VariableSystem::UserId("1001");
             auto& profile = Object::create("AnalyticsServer").add<AnalyticsServer>();
             profile.highestUnlockedLevel = 40;
             profile.daysSinceInstall = "12";
             profile.daysActivity = 9;
             profile.IsPayer(true);
             profile.PaysIndex("-5$");
             profile.CoinsCollect(5000);
             profile.CoinsSpend(4200);
             profile.SendDataToSever();
         },
         {put("updateanalytics.php",
              R"({"FbId":"1001","DaysSinceInstall":12,"DaysActivity":9,"HighestUnlockedLevel":40,"CoinsCollect":5000,)"
              R"("CoinsSpend":4200,"IsPayer":1,"PayIndex":"-5$"})")}},
        // Friends, hearts and boards: the friend list keeps its commas, each id escaped.
        {"GetInforFriend",
         task([] { return Torvo::GetInforFriend("11,22#x,1001,"); }),
         {get("getinforfriend.php?UserFriends=11,22%23x,1001,")}},
        {"GetRandomUser", task([] { return Torvo::GetRandomUser(); }), {get("getrandomuser.php")}},
        {"GetLeaderboard", task([] { return Torvo::GetLeaderboard(); }), {get("getleaderboard.php")}},
        {"GetLeaderboardByLevel",
         task([] { return Torvo::GetLeaderboardByLevel(12, "11,22"); }),
         {put("getleaderboardbylevel.php", R"({"Level":"12","UserFriends":" '11','22' "})")}},
        {"GetAllRequest",
         task([] { return Torvo::GetAllRequest("a/b?c"); }),
         {get("getallrequest.php?FbId=a%2Fb%3Fc")}},
        {"SendRequest",
         task([] { return Torvo::SendRequest("22", "1001,"); }),
         {put("sendrequest.php", R"({"FbId":"22","FbIdPersonSend":"1001,"})")}},
        {"AskRequest",
         task([] { return Torvo::AskRequest("22", "1001,"); }),
         {put("askrequest.php", R"({"FbId":"22","FbIdPersonSend":"1001,"})")}},
        {"DeleteAskRequest",
         task([] { return Torvo::DeleteAskRequest("1001", "22"); }),
         {put("deleteaskrequest.php", R"({"FbId":"1001","FbIdPersonSend":"22"})")}},
        {"DeleteSendRequest",
         task([] { return Torvo::DeleteSendRequest("1001", "22"); }),
         {put("deletesendrequest.php", R"({"FbId":"1001","FbIdPersonSend":"22"})")}},
        // Device reports: every value a JSON string, numbers too.
        {"CreateDataTracking",
         task([] { return Torvo::CreateDataTracking("dev", "Android"); }),
         {put("createdatatracking.php", R"({"DeviceID":"dev","Platform":"Android"})")}},
        {"IEUpdateDayActivity",
         task([] { return Torvo::IEUpdateDayActivity("dev", 140); }),
         {put("updatedayactivity.php", R"({"DeviceID":"dev","DayActivity":"140"})")}},
        {"IEUpdateBuyLives",
         task([] { return Torvo::IEUpdateBuyLives("dev", "feePvp_at_lv12,"); }),
         {put("updatebuylives.php", R"({"DeviceID":"dev","CoinToBuyLives":"feePvp_at_lv12,"})")}},
        {"IEUpdateBuyBooster",
         task([] { return Torvo::IEUpdateBuyBooster("dev", "buy_RainBow_at_lv12_inMap,"); }),
         {put("updatebuybooster.php", R"({"DeviceID":"dev","CoinToBuyBooster":"buy_RainBow_at_lv12_inMap,"})")}},
        {"IEUpdateSpinWheel",
         task([] { return Torvo::IEUpdateSpinWheel("dev", "luckywheel_at_lv12,"); }),
         {put("updatebuyspinwheel.php", R"({"DeviceID":"dev","CoinToSpinWheel":"luckywheel_at_lv12,"})")}},
        {"IEUpdateBuyAmount",
         task([] { return Torvo::IEUpdateBuyAmount("dev", "buy_5ball_at_lv12,"); }),
         {put("updatebuyamount.php", R"({"DeviceID":"dev","CoinToBuyAmount":"buy_5ball_at_lv12,"})")}},
        {"IELogIap",
         task([] { return Torvo::IELogIap("dev", "iap_id3_at_lv12InMap,"); }),
         {put("updatelogiap.php", R"({"DeviceID":"dev","LogIAP":"iap_id3_at_lv12InMap,"})")}},
        {"IESendTypeUser",
         task([] { return Torvo::IESendTypeUser("dev", 2); }),
         {put("updatetypeuser.php", R"({"DeviceID":"dev","TypeUser":"2"})")}},
        // The load test's first record goes to the whole address of its setting, key and all, as its draws made it.
        {"IEPushEvent",
         [this] { first_load_test_record(); },
         {"PUT /push?apikey=0123456789abcdef0123456789abcdef\nAccept: text/json\nContent-Type: "
          "application/json\n\n"
          R"({"ad_session_id":"i1w6ksa4z7","type":"RewardAds","ad_source":"IronSource","ad_instance_name":"Admob",)"
          R"("ad_instance_id":"7btq6","ad_where":"formwatchads","ad_status":"Success","eCPM":0.32328188,)"
          R"("createDate":"1970/01/02 00:00:00","code":"9461850","level":139,"gameId":"com.velmora.glintbay",)"
          R"("country":"EN","appVerison":4.353729,"createdAccountDate":"1970/01/02 00:00:00",)"
          R"("dateISO":"1970/01/02 00:00:00"})"}},
        // The log collector and the remote service.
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

// Host settings that are whole addresses reach a local test server over plain HTTP, with no mapping of hosts.
TEST_F(Wire, WholeAddressesInTheSettingsReachALocalTestServer) {
    Http::reset();
    Settings::overlay(fmt::format(R"({{"log_collector": {{"host": "{0}/"}}, "remote_service": {{"host": "{0}"}}}})",
                                  server.address()),
                      "test");
    NetTransport::Instance();
    settle();
    LogManager::LogResource("source", "mission", "", "gold", 5, 2);
    settle();
    std::vector<std::string> lines;
    for (const std::string& request : server.take()) lines.push_back(request.substr(0, request.find('\n')));
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  std::string("GET /api/remote_config.jsp?player_id=") + testing::kDeviceId + "&environment=RELEASED",
                  "POST /?apikey=" + std::string(testing::kApiKey), "POST /api/user.jsp"}));
    EXPECT_EQ(server.errors(), 0);
}

}  // namespace
}  // namespace gb
