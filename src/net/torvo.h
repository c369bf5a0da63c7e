#pragma once
// The game server's client. Every operation gives a task that sends nothing until the caller starts it on a host
// component (the screen, or the persistent localization object) and never awaits it. A reply reaches the caller only
// through the operation's callback; every failure is logged and dropped. Nothing is queued, retried or kept.
//
// Addresses are the setting "game_server.host" (a host, reached over https, or a whole address such as a local test
// server's) followed by "/Glintbay/api/user/" and the script; with the setting blank they name kLocalHost, which
// the game's stand-in answers in-process.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "platform/net/http_request.h"

namespace gb {

class Torvo {
public:
    // A finished polled read: its reply text, and its error text when it failed.
    using WebCallback = std::function<void(const HttpReply&)>;
    using ReplyCallback = WebCallback;
    // The reply body of a write or a plain read.
    using TextCallback = std::function<void(std::string)>;

    static constexpr std::string_view kLocalHost = "game-server.localhost";
    static constexpr std::string_view kBasePath = "/Glintbay/api/user/";
    // Seconds of game time that a polled read waits.
    static constexpr int TimeOut = 5;

    // One address per server script.
    static std::string urlCreateUser() { return Address("createuser.php"); }
    static std::string urlUpdateInforUser() { return Address("updateinforuser.php"); }
    static std::string urlUpdateUserCurrent() { return Address("updateusercurrent.php"); }
    static std::string urlUpdateLevelData() { return Address("updateleveldata.php"); }
    static std::string urlUpdateRacerData() { return Address("updatedataracer.php"); }
    static std::string urlGetUserInfor() { return Address("getuserinfor.php"); }
    static std::string urlCreateAnalytics() { return Address("createanalytics.php"); }
    static std::string urlUpdateAnalytics() { return Address("updateanalytics.php"); }
    static std::string urlGetDayInstalled() { return Address("getdayinstalled.php"); }
    static std::string urlSendFeedback() { return Address("sendfeedback.php"); }
    static std::string ureAutoIncreateDaysActive() { return Address("autoincreasementdays.php"); }
    static std::string urlGetInforFriend() { return Address("getinforfriend.php"); }
    static std::string urlgetRandomUser() { return Address("getrandomuser.php"); }
    static std::string urlLeaderboard() { return Address("getleaderboard.php"); }
    static std::string urlLeaderboardByLevel() { return Address("getleaderboardbylevel.php"); }
    static std::string urlsendFriend() { return Address("sendrequest.php"); }
    static std::string urlaskRequest() { return Address("askrequest.php"); }
    static std::string urlDeleteAskRequest() { return Address("deleteaskrequest.php"); }
    static std::string urlDeleteSendRequest() { return Address("deletesendrequest.php"); }
    static std::string urlGetAllRequest() { return Address("getallrequest.php"); }
    static std::string urlCreateDataTracking() { return Address("createdatatracking.php"); }
    static std::string urlDayActivity() { return Address("updatedayactivity.php"); }
    static std::string urlCoinBuyLives() { return Address("updatebuylives.php"); }
    static std::string urlCoinBuyBooster() { return Address("updatebuybooster.php"); }
    static std::string urlCoinSpinWheel() { return Address("updatebuyspinwheel.php"); }
    static std::string urlCoinBuyAmount() { return Address("updatebuyamount.php"); }
    static std::string urlLogIap() { return Address("updatelogiap.php"); }
    static std::string urlTypeUser() { return Address("updatetypeuser.php"); }
    // The load test's whole address, key included: the setting "load_test.urlTest", empty by default.
    static std::string urlTest();
    // The base address followed by the script's path.
    static std::string Address(std::string_view script);

    // The player's own record and progress.
    static Routine CreateUser(std::string fbId, std::string name, std::string Country, const WebCallback& success = {},
                              const WebCallback& error = {});
    static Routine CreateAnalytics(std::string fbId, std::string UserName, std::string dateTime, std::string deviceType,
                                   std::string platform);
    static Routine PostUserUpdateInfor(std::string fbId, int coins, std::string achievementData,
                                       std::string missiondailyData, int vip);
    static Routine PostUpdateUserCurrent(std::string fbId, int levelMax, int highScore, int totalStar);
    static Routine PostUpdateLevelData(std::string fbId, std::string levelData);
    static Routine PostUpdateRacerData(std::string fbId, std::string racerData);
    static Routine GetMeInfor(const std::string& fbId, WebCallback success = {}, WebCallback error = {});
    static Routine UpdateAnalytics(std::string fbId, int highestLevel, int daysSinceInstall, int daysActivity,
                                   int isPayer, std::string payIndex, int coinsCollect, int coinsSpend);
    static Routine GetDayInstalled(const std::string& fbId, const WebCallback& success = {},
                                   const WebCallback& error = {});
    static Routine SendFeedBack(const std::string& deviceId, int rate, const std::string& feedback,
                                TextCallback callback = {});
    static std::string Base64Encode(std::string_view text);

    // Friends, hearts, the leaderboard and random players.
    static Routine GetInforFriend(const std::string& fbIdFriends, TextCallback callback = {});
    static Routine GetRandomUser(WebCallback callbackSuccess = {}, WebCallback callbackError = {});
    static Routine GetLeaderboard(WebCallback callbackSuccess = {}, WebCallback callbackError = {});
    static Routine GetLeaderboardByLevel(int level, const std::string& fbIdFriends, TextCallback callback = {},
                                         const WebCallback& error = {});
    static Routine GetAllRequest(const std::string& fbId, WebCallback callbackSuccess = {},
                                 WebCallback callbackError = {});
    static Routine SendRequest(std::string fbId, std::string requestData, TextCallback success = {});
    static Routine AskRequest(std::string fbId, std::string requestData);
    static Routine DeleteAskRequest(std::string fbId, std::string requestData, TextCallback callback = {});
    static Routine DeleteSendRequest(std::string fbId, std::string requestData, TextCallback callback = {});

    // Per-device reports; the reply is only logged.
    static Routine CreateDataTracking(const std::string& deviceID, const std::string& platform);
    static Routine IEUpdateDayActivity(const std::string& deviceID, int day);
    static Routine IEUpdateBuyLives(const std::string& deviceID, const std::string& eventBuyLives);
    static Routine IEUpdateBuyBooster(const std::string& _deviceID, const std::string& _eventBuyBooster);
    static Routine IEUpdateSpinWheel(const std::string& deviceID, const std::string& eventSpinWheel);
    static Routine IEUpdateBuyAmount(const std::string& _deviceID, const std::string& _eventBuyAmount);
    static Routine IELogIap(const std::string& deviceID, const std::string& eventIap);
    static Routine IESendTypeUser(const std::string& _deviceID, int _typeUser);

    // The developer load test: random advert records, one at a time, to urlTest; nothing while it is empty.
    static Routine IEPushEvent();
    static constexpr int kPushEventCount = 100'000;
    // length symbols from a-z, 1-8 and 0, drawn from the cosmetic stream.
    static std::string CreateRandomString(int length);
};

}  // namespace gb
