#pragma once
// The records that the client serialises as they are declared: members in order, texts as JSON strings, numbers as
// JSON numbers, no spaces.

#include <cstdint>
#include <string>

namespace gb::torvo {

struct PostUserUpdate {
    std::string FbId;
    int32_t Coins = 0;
    std::string AchievementData;
    std::string MissionDailyData;
    int32_t Vip = 0;
};

struct PostUserUpdateCurrent {
    std::string FbId;
    int32_t Level = 0;
    int32_t HighScore = 0;
    int32_t TotalStar = 0;
};

struct UpdateAnalytics {
    std::string FbId;
    int32_t DaysSinceInstall = 0;
    int32_t DaysActivity = 0;
    int32_t HighestUnlockedLevel = 0;
    int32_t CoinsCollect = 0;
    int32_t CoinsSpend = 0;
    int32_t IsPayer = 0;
    std::string PayIndex;
};

struct SendFeedBack {
    std::string DeviceID;
    int32_t Rate = 0;
    std::string Feedback;
};

// One advert record of the load test.
struct SendEvent {
    std::string ad_session_id;
    std::string type;
    std::string ad_source;
    std::string ad_instance_name;
    std::string ad_instance_id;
    std::string ad_where;
    std::string ad_status;
    float eCPM = 0;
    std::string createDate;
    std::string code;
    int32_t level = 0;
    std::string gameId;
    std::string country;
    float appVerison = 0;
    std::string createdAccountDate;
    std::string dateISO;
};

std::string ToJson(const PostUserUpdate& record);
std::string ToJson(const PostUserUpdateCurrent& record);
std::string ToJson(const UpdateAnalytics& record);
std::string ToJson(const SendFeedBack& record);
std::string ToJson(const SendEvent& record);

}  // namespace gb::torvo
