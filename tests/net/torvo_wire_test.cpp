// Every operation of the game-server client, sent through libcurl to a loopback server: the request that arrives is
// compared with its literal text.

#include <functional>

#include "net/torvo_fixture.h"

namespace gb {
namespace {

struct WireCase {
    const char* name;
    std::function<Routine()> task;
    const char* expected;
};

constexpr const char* kPut = "Content-Type: application/json\nAccept: text/json\n\n";

std::string put(const char* script, const char* body) {
    return std::string("PUT /Glintbay/api/user/") + script + "\n" + kPut + body;
}
std::string get(const char* target) {
    return std::string("GET /Glintbay/api/user/") + target + "\nAccept: */*\n\n";
}

using TorvoWire = TorvoFixture;

TEST_F(TorvoWire, EveryOperationSendsItsRequestExactly) {
    const WireCase cases[] = {
        // UTF-8 bodies keep every letter; quotes and backslashes are escaped.
        {"CreateUser", [] { return Torvo::CreateUser("1001", "Trần \"Q\" \\", ""); },
         R"({"FbId":"1001","UserName":"Trần \"Q\" \\","Country":""})"},
        {"CreateAnalytics", [] { return Torvo::CreateAnalytics("1001", "Trần", "12/29/2026", "19:9", "Android"); },
         R"({"FbId":"1001","UserName":"Trần","DayActived":"12/29/2026","DeviceType":"19:9","Platform":"Android"})"},
        // Records: numbers as JSON numbers, in the record's order rather than the arguments'.
        {"PostUserUpdateInfor", [] { return Torvo::PostUserUpdateInfor("1001", 250, "a|b", "m\n", 2); },
         R"({"FbId":"1001","Coins":250,"AchievementData":"a|b","MissionDailyData":"m\n","Vip":2})"},
        {"PostUpdateUserCurrent", [] { return Torvo::PostUpdateUserCurrent("1001", 37, 123456, 88); },
         R"({"FbId":"1001","Level":37,"HighScore":123456,"TotalStar":88})"},
        {"PostUpdateLevelData", [] { return Torvo::PostUpdateLevelData("1001", "1-100-3-1|"); },
         R"({"FbId":"1001","LevelData":"1-100-3-1|"})"},
        // ASCII bodies: one question mark a letter outside ASCII.
        {"PostUpdateRacerData", [] { return Torvo::PostUpdateRacerData("1001", "Đức"); },
         R"({"FbId":"1001","RacerTournament":"??c"})"},
        {"UpdateAnalytics", [] { return Torvo::UpdateAnalytics("1001", 40, 12, 9, 1, "3", 5000, 4200); },
         R"({"FbId":"1001","DaysSinceInstall":12,"DaysActivity":9,"HighestUnlockedLevel":40,"CoinsCollect":5000,)"
         R"("CoinsSpend":4200,"IsPayer":1,"PayIndex":"3"})"},
        {"SendFeedBack", [] { return Torvo::SendFeedBack("dev", 4, "nice"); },
         R"({"DeviceID":"dev","Rate":4,"Feedback":"nice"})"},
        {"GetLeaderboardByLevel", [] { return Torvo::GetLeaderboardByLevel(12, "11,22"); },
         R"({"Level":"12","UserFriends":" '11','22' "})"},
        {"SendRequest", [] { return Torvo::SendRequest("22", "1001,"); }, R"({"FbId":"22","FbIdPersonSend":"1001,"})"},
        {"AskRequest", [] { return Torvo::AskRequest("22", "1001,"); }, R"({"FbId":"22","FbIdPersonSend":"1001,"})"},
        {"DeleteAskRequest", [] { return Torvo::DeleteAskRequest("1001", "22"); },
         R"({"FbId":"1001","FbIdPersonSend":"22"})"},
        {"DeleteSendRequest", [] { return Torvo::DeleteSendRequest("1001", "22"); },
         R"({"FbId":"1001","FbIdPersonSend":"22"})"},
        // Device reports: every value a JSON string, numbers too.
        {"CreateDataTracking", [] { return Torvo::CreateDataTracking("dev", "Android"); },
         R"({"DeviceID":"dev","Platform":"Android"})"},
        {"IEUpdateDayActivity", [] { return Torvo::IEUpdateDayActivity("dev", 140); },
         R"({"DeviceID":"dev","DayActivity":"140"})"},
        {"IEUpdateBuyLives", [] { return Torvo::IEUpdateBuyLives("dev", "feePvp_at_lv12,"); },
         R"({"DeviceID":"dev","CoinToBuyLives":"feePvp_at_lv12,"})"},
        {"IEUpdateBuyBooster", [] { return Torvo::IEUpdateBuyBooster("dev", "buy_RainBow_at_lv12_inMap,"); },
         R"({"DeviceID":"dev","CoinToBuyBooster":"buy_RainBow_at_lv12_inMap,"})"},
        {"IEUpdateSpinWheel", [] { return Torvo::IEUpdateSpinWheel("dev", "luckywheel_at_lv12,"); },
         R"({"DeviceID":"dev","CoinToSpinWheel":"luckywheel_at_lv12,"})"},
        {"IEUpdateBuyAmount", [] { return Torvo::IEUpdateBuyAmount("dev", "buy_5ball_at_lv12,"); },
         R"({"DeviceID":"dev","CoinToBuyAmount":"buy_5ball_at_lv12,"})"},
        {"IELogIap", [] { return Torvo::IELogIap("dev", "iap_id3_at_lv12InMap,"); },
         R"({"DeviceID":"dev","LogIAP":"iap_id3_at_lv12InMap,"})"},
        {"IESendTypeUser", [] { return Torvo::IESendTypeUser("dev", 2); }, R"({"DeviceID":"dev","TypeUser":"2"})"},
    };
    const char* scripts[] = {"createuser.php",        "createanalytics.php",    "updateinforuser.php",
                             "updateusercurrent.php", "updateleveldata.php",    "updatedataracer.php",
                             "updateanalytics.php",   "sendfeedback.php",       "getleaderboardbylevel.php",
                             "sendrequest.php",       "askrequest.php",         "deleteaskrequest.php",
                             "deletesendrequest.php", "createdatatracking.php", "updatedayactivity.php",
                             "updatebuylives.php",    "updatebuybooster.php",   "updatebuyspinwheel.php",
                             "updatebuyamount.php",   "updatelogiap.php",       "updatetypeuser.php"};
    static_assert(std::size(scripts) == std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        start(cases[i].task());
        settle();
        const auto requests = take_arrived();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0], put(scripts[i], cases[i].expected));
    }
}

TEST_F(TorvoWire, ReadsEscapeTheirIdsAndKeepTheCommasOfAList) {
    const WireCase cases[] = {
        {"GetMeInfor", [] { return Torvo::GetMeInfor("1001"); }, "getuserinfor.php?FbId=1001"},
        {"GetMeInfor, an id that would add a member", [] { return Torvo::GetMeInfor("10 01&Level=1"); },
         "getuserinfor.php?FbId=10%2001%26Level%3D1"},
        {"GetDayInstalled", [] { return Torvo::GetDayInstalled("1001"); }, "getdayinstalled.php?FbId=1001"},
        {"GetInforFriend", [] { return Torvo::GetInforFriend("11,22#x,1001,"); },
         "getinforfriend.php?UserFriends=11,22%23x,1001,"},
        {"GetRandomUser", [] { return Torvo::GetRandomUser(); }, "getrandomuser.php"},
        {"GetLeaderboard", [] { return Torvo::GetLeaderboard(); }, "getleaderboard.php"},
        {"GetAllRequest", [] { return Torvo::GetAllRequest("a/b?c"); }, "getallrequest.php?FbId=a%2Fb%3Fc"},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.task());
        settle();
        const auto requests = take_arrived();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0], get(c.expected));
    }
}

TEST_F(TorvoWire, TheHostSettingNamesTheServer) {
    EXPECT_EQ(Torvo::urlGetUserInfor(), "https://game-server.localhost/Glintbay/api/user/getuserinfor.php");
    Settings::overlay(R"({"game_server": {"host": "play.example:8443"}})", "test");
    EXPECT_EQ(Torvo::urlsendFriend(), "https://play.example:8443/Glintbay/api/user/sendrequest.php");
    // A whole address reaches a local test server without any mapping of hosts.
    Http::reset();
    Settings::overlay(R"({"game_server": {"host": ")" + server.address() + R"(/"}})", "test");
    start(Torvo::IESendTypeUser("dev", 1));
    settle();
    EXPECT_EQ(take_arrived(),
              std::vector<std::string>{put("updatetypeuser.php", R"({"DeviceID":"dev","TypeUser":"1"})")});
}

TEST_F(TorvoWire, ARequestThatNeedsNoWordSendsNothing) {
    start(Torvo::SendRequest("", "1001,"));
    start(Torvo::SendFeedBack("dev", 0, "nice"));
    start(Torvo::SendFeedBack("dev", 3, ""));
    settle();
    EXPECT_TRUE(take_arrived().empty());
}

}  // namespace
}  // namespace gb
