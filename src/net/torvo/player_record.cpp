// The player's own record and progress, keyed by the social-network id.

#include "net/torvo/wire.h"
#include "platform/base/log.h"

namespace gb {

using torvo::Encoding;
using torvo::WriteRules;

Routine Torvo::CreateUser(std::string fbId, std::string name, std::string Country, WebCallback success,
                          WebCallback error) {
    (void)success, (void)error;  // accepted, and never called
    return torvo::PutWrite(urlCreateUser(),
                           torvo::MemberList({{"FbId", fbId}, {"UserName", name}, {"Country", Country}}), {});
}

Routine Torvo::CreateAnalytics(std::string fbId, std::string UserName, std::string dateTime, std::string deviceType,
                               std::string platform) {
    return torvo::PutWrite(urlCreateAnalytics(),
                           torvo::MemberList({{"FbId", fbId},
                                              {"UserName", UserName},
                                              {"DayActived", dateTime},
                                              {"DeviceType", deviceType},
                                              {"Platform", platform}}),
                           {});
}

Routine Torvo::PostUserUpdateInfor(std::string fbId, int coins, std::string achievementData,
                                   std::string missiondailyData, int vip) {
    const std::string body = torvo::Record()
                                 .Text("FbId", fbId)
                                 .Number("Coins", coins)
                                 .Text("AchievementData", achievementData)
                                 .Text("MissionDailyData", missiondailyData)
                                 .Number("Vip", vip)
                                 .Json();
    return torvo::PutWrite(urlUpdateInforUser(), body, {.encoding = Encoding::Ascii});
}

Routine Torvo::PostUpdateUserCurrent(std::string fbId, int levelMax, int highScore, int totalStar) {
    const std::string body = torvo::Record()
                                 .Text("FbId", fbId)
                                 .Number("Level", levelMax)
                                 .Number("HighScore", highScore)
                                 .Number("TotalStar", totalStar)
                                 .Json();
    log::info("LevelData server: {}", body);
    return torvo::PutWrite(urlUpdateUserCurrent(), body, {.encoding = Encoding::Ascii});
}

Routine Torvo::PostUpdateLevelData(std::string fbId, std::string levelData) {
    const std::string body = torvo::MemberList({{"FbId", fbId}, {"LevelData", levelData}});
    log::info("data Level Send: {}", body);
    return torvo::PutWrite(urlUpdateLevelData(), body, {.encoding = Encoding::Ascii});
}

Routine Torvo::PostUpdateRacerData(std::string fbId, std::string racerData) {
    return torvo::PutWrite(urlUpdateRacerData(), torvo::MemberList({{"FbId", fbId}, {"RacerTournament", racerData}}),
                           {.encoding = Encoding::Ascii});
}

Routine Torvo::GetMeInfor(std::string fbId, WebCallback success, WebCallback error) {
    return torvo::PolledRead(urlGetUserInfor() + "?FbId=" + torvo::EscapeQueryValue(fbId), std::move(success),
                             std::move(error));
}

Routine Torvo::UpdateAnalytics(std::string fbId, int highestLevel, int daysSinceInstall, int daysActivity, int isPayer,
                               std::string payIndex, int coinsCollect, int coinsSpend) {
    const std::string body = torvo::Record()
                                 .Text("FbId", fbId)
                                 .Number("DaysSinceInstall", daysSinceInstall)
                                 .Number("DaysActivity", daysActivity)
                                 .Number("HighestUnlockedLevel", highestLevel)
                                 .Number("CoinsCollect", coinsCollect)
                                 .Number("CoinsSpend", coinsSpend)
                                 .Number("IsPayer", isPayer)
                                 .Text("PayIndex", payIndex)
                                 .Json();
    return torvo::PutWrite(urlUpdateAnalytics(), body, {.encoding = Encoding::Ascii});
}

}  // namespace gb
