/*
 * Turns each request record into a compact JSON object by chaining calls on a temporary Record: a
 * call appends one member, and Json() adds the closing brace. Names and order are spelled out by
 * hand, so a field added to a struct reaches the wire only once a call for it is added here. Empty
 * texts and zeros are written too.
 */
#include "net/torvo/records.h"

#include "net/torvo/wire.h"

namespace gb::torvo {

// Texts that hold JSON of their own are sent as escaped strings, not as nested objects: {} in
// MissionDailyData arrives as "{}".
std::string ToJson(const PostUserUpdate& r) {
    return Record()
        .Text("FbId", r.FbId)
        .Number("Coins", r.Coins)
        .Text("AchievementData", r.AchievementData)
        .Text("MissionDailyData", r.MissionDailyData)
        .Number("Vip", r.Vip)
        .Json();
}

std::string ToJson(const PostUserUpdateCurrent& r) {
    return Record()
        .Text("FbId", r.FbId)
        .Number("Level", r.Level)
        .Number("HighScore", r.HighScore)
        .Number("TotalStar", r.TotalStar)
        .Json();
}

std::string ToJson(const UpdateAnalytics& r) {
    return Record()
        .Text("FbId", r.FbId)
        .Number("DaysSinceInstall", r.DaysSinceInstall)
        .Number("DaysActivity", r.DaysActivity)
        .Number("HighestUnlockedLevel", r.HighestUnlockedLevel)
        .Number("CoinsCollect", r.CoinsCollect)
        .Number("CoinsSpend", r.CoinsSpend)
        .Number("IsPayer", r.IsPayer)
        .Text("PayIndex", r.PayIndex)
        .Json();
}

std::string ToJson(const SendFeedBack& r) {
    return Record().Text("DeviceID", r.DeviceID).Number("Rate", r.Rate).Text("Feedback", r.Feedback).Json();
}

// The key strings are independent of the field names: renaming a field leaves the wire unchanged,
// changing a string does not.
std::string ToJson(const SendEvent& r) {
    return Record()
        .Text("ad_session_id", r.ad_session_id)
        .Text("type", r.type)
        .Text("ad_source", r.ad_source)
        .Text("ad_instance_name", r.ad_instance_name)
        .Text("ad_instance_id", r.ad_instance_id)
        .Text("ad_where", r.ad_where)
        .Text("ad_status", r.ad_status)
        .Float("eCPM", r.eCPM)
        .Text("createDate", r.createDate)
        .Text("code", r.code)
        .Number("level", r.level)
        .Text("gameId", r.gameId)
        .Text("country", r.country)
        .Float("appVerison", r.appVerison)
        .Text("createdAccountDate", r.createdAccountDate)
        .Text("dateISO", r.dateISO)
        .Json();
}

}  // namespace gb::torvo
