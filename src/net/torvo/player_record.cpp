// The player's own record and progress, keyed by the social-network id.

#include <utility>

#include "net/torvo/records.h"
#include "net/torvo/wire.h"
#include "platform/base/log.h"

namespace gb {

using torvo::Encoding;
using torvo::WriteRules;

Routine Torvo::CreateUser(std::string fbId, std::string name, std::string Country, const WebCallback& success,
                          const WebCallback& error) {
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
    const std::string body = torvo::ToJson(torvo::PostUserUpdate{.FbId = std::move(fbId),
                                                                 .Coins = coins,
                                                                 .AchievementData = std::move(achievementData),
                                                                 .MissionDailyData = std::move(missiondailyData),
                                                                 .Vip = vip});
    return torvo::PutWrite(urlUpdateInforUser(), body, {.encoding = Encoding::Ascii});
}

Routine Torvo::PostUpdateUserCurrent(std::string fbId, int levelMax, int highScore, int totalStar) {
    const std::string body = torvo::ToJson(torvo::PostUserUpdateCurrent{
        .FbId = std::move(fbId), .Level = levelMax, .HighScore = highScore, .TotalStar = totalStar});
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

Routine Torvo::GetMeInfor(const std::string& fbId, WebCallback success, WebCallback error) {
    return torvo::PolledRead(urlGetUserInfor() + "?FbId=" + torvo::EscapeQueryValue(fbId), std::move(success),
                             std::move(error));
}

Routine Torvo::UpdateAnalytics(std::string fbId, int highestLevel, int daysSinceInstall, int daysActivity, int isPayer,
                               std::string payIndex, int coinsCollect, int coinsSpend) {
    const std::string body = torvo::ToJson(torvo::UpdateAnalytics{.FbId = std::move(fbId),
                                                                  .DaysSinceInstall = daysSinceInstall,
                                                                  .DaysActivity = daysActivity,
                                                                  .HighestUnlockedLevel = highestLevel,
                                                                  .CoinsCollect = coinsCollect,
                                                                  .CoinsSpend = coinsSpend,
                                                                  .IsPayer = isPayer,
                                                                  .PayIndex = std::move(payIndex)});
    return torvo::PutWrite(urlUpdateAnalytics(), body, {.encoding = Encoding::Ascii});
}

}  // namespace gb
