#pragma once
// The game server's client: tasks that the caller starts on a component and never awaits.

#include <functional>
#include <string>

#include "platform/core/routine.h"
#include "platform/net/http_request.h"

namespace gb {

class Torvo {
public:
    // Marks the device as a free user ("updatetypeuser.php").
    // TODO: game server fills this in.
    static Routine IESendTypeUser(std::string _deviceID, int _typeUser) {
        (void)_deviceID;
        (void)_typeUser;
        co_return;
    }
    // A booster bought in a level, as "buy_<name>_at_lv<level>_IS," and the like.
    // TODO: game server fills this in.
    static Routine IEUpdateBuyBooster(std::string _deviceID, std::string _eventBuyBooster) {
        (void)_deviceID;
        (void)_eventBuyBooster;
        co_return;
    }
    // Ten moves bought in a level, "buy_10ball_at_lv<level>,".
    // TODO: game server fills this in.
    static Routine IEUpdateBuyAmount(std::string _deviceID, std::string _eventBuyAmount) {
        (void)_deviceID;
        (void)_eventBuyAmount;
        co_return;
    }
    // The whole level table text, for the player's social id ("updateleveldata.php").
    // TODO: game server fills this in.
    static Routine PostUpdateLevelData(std::string fbId, std::string levelData) {
        (void)fbId;
        (void)levelData;
        co_return;
    }
    // The whole race table text ("updatedataracer.php").
    // TODO: game server fills this in.
    static Routine PostUpdateRacerData(std::string fbId, std::string racerData) {
        (void)fbId;
        (void)racerData;
        co_return;
    }

    // The install record: device id and platform ("Android").
    // TODO: game server fills this in.
    static Routine CreateDataTracking(std::string deviceId, std::string platform) {
        (void)deviceId;
        (void)platform;
        co_return;
    }
    // The player's summary.
    // TODO: game server fills this in.
    static Routine PostUserUpdateInfor(std::string fbId, int coins, std::string achievementData,
                                       std::string missiondailyData, int vip) {
        (void)fbId, (void)coins, (void)achievementData, (void)missiondailyData, (void)vip;
        co_return;
    }
    // The analytics profile of a social id ("updateanalytics.php").
    // TODO: filled in by its owner
    static Routine UpdateAnalytics(std::string fbId, int highestLevel, int daysSinceInstall, int daysActivity,
                                   int isPayer, std::string payIndex, int coinsCollect, int coinsSpend) {
        (void)fbId, (void)highestLevel, (void)daysSinceInstall, (void)daysActivity, (void)isPayer, (void)payIndex,
            (void)coinsCollect, (void)coinsSpend;
        co_return;
    }
    // The developer load test of the log collector.
    // TODO: game server fills this in.
    static Routine IEPushEvent() { co_return; }

    using ReplyCallback = std::function<void(const HttpReply&)>;

    // Asks the server for random players; the reply holds a "records" list of objects with "FbId" and "UserName".
    // TODO: game server fills this in.
    static Routine GetRandomUser(ReplyCallback callbackSuccess, ReplyCallback callbackError = {}) {
        (void)callbackSuccess;
        (void)callbackError;
        co_return;
    }
    // The pending heart requests of a social id; the body is empty when there are none.
    // TODO: game server fills this in.
    static Routine GetAllRequest(std::string fbId, ReplyCallback callbackSuccess, ReplyCallback callbackError = {}) {
        (void)fbId, (void)callbackSuccess, (void)callbackError;
        co_return;
    }
    // The friends' records for a comma-separated id list: {"records": [{"FbId": .., "Level": ..}]}.
    // TODO: game server fills this in.
    static Routine GetInforFriend(std::string fbIdFriends, std::function<void(std::string)> callback) {
        (void)fbIdFriends, (void)callback;
        co_return;
    }
};

}  // namespace gb
