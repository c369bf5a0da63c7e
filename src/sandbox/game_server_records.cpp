// The stand-in's scripts for a player's own record and the devices' reports.

#include <vector>

#include "sandbox/game_server_state.h"
#include "sandbox/made_up_players.h"

namespace gb::sandbox {

namespace {
constexpr size_t kReportsKept = 200;  // per device; older ones are dropped

using State = GameServerHost::State;
using json = nlohmann::json;

// The record of the body's FbId, made when missing.
json* writable_user(State& state, const json& body) {
    // The pointer leads into the live records, so what a caller writes through it is part of the
    // next save. Null means that the body named no id, and nothing was added.
    const std::string id = text_of(body, "FbId");
    if (id.empty()) return nullptr;
    // For a new id operator[] inserts a null, which the next line turns into an object.
    json& record = state.users()[id];
    if (!record.is_object()) record = json::object();
    return &record;
}

// Makes the starting record once. A repeated call answers that the user exists and leaves the
// stored progress alone.
HttpReply create_user(State& state, const HttpRequest& request) {
    const json body = body_of(request);
    const std::string id = text_of(body, "FbId");
    if (id.empty()) return bad_request("FbId is missing");
    if (state.user(id)) return json_reply(200, {{"code", 200}, {"msg", "User already exists"}});
    // Id lists are stored as one string with a comma after every id, the last included, as in
    // "7,9,". Another id can then be appended without looking at what is there.
    std::string hearts, asks = std::string(kWelcomeAsk) + ",";
    for (auto sender : kWelcomeHearts) hearts += std::string(sender) + ",";
    state.users()[id] = {{"UserName", text_of(body, "UserName")},
                         {"Country", text_of(body, "Country")},
                         {"Coins", 0},
                         {"Level", 1},
                         {"HighScore", 0},
                         {"TotalStar", 0},
                         {"Vip", 0},
                         {"SendRequest", hearts},
                         {"AskRequest", asks}};
    state.file.save();
    return done_reply();
}

// Copies a fixed choice of fields, so a field newly stored by another script reaches the client
// through this one only when its name is added here.
HttpReply user_infor(State& state, const HttpRequest& request) {
    const json* record = state.user(query_of(request.url)["FbId"]);
    if (!record) return no_user_reply();
    json data = json::object();
    for (const char* name : {"Coins", "Level", "TotalStar", "Vip"}) data[name] = number_of(*record, name);
    for (const char* name : {"AchievementData", "MissionDailyData", "LevelData"}) data[name] = text_of(*record, name);
    return json_reply(200, {{"code", 200}, {"data", data}});
}

// Hands back the text that createanalytics.php stored under the same name.
HttpReply day_installed(State& state, const HttpRequest& request) {
    const json* record = state.user(query_of(request.url)["FbId"]);
    if (!record) return no_user_reply();
    return json_reply(200, {{"code", 200}, {"data", {{"DayActived", text_of(*record, "DayActived")}}}});
}

// A device's report: kept under its device id with the script that carried it.
HttpReply device_report(State& state, const HttpRequest& request) {
    const json body = body_of(request);
    const std::string device = text_of(body, "DeviceID");
    if (device.empty()) return bad_request("DeviceID is missing");
    json& reports = state.devices()[device];
    if (!reports.is_array()) reports = json::array();
    json entry = body;
    // The device id is already the key of the list, so the entry drops it. The script's name goes
    // in instead, since the reports of several scripts share that list.
    entry.erase("DeviceID");
    entry["script"] = script_of(request.url);
    reports.push_back(std::move(entry));
    // Each call adds one entry, so removing one is enough to hold the limit: the 201st report
    // pushes out the first and 200 remain.
    if (reports.size() > kReportsKept) reports.erase(reports.begin());
    state.file.save();
    return done_reply();
}

// Builds a handler that copies the named members of the body into the player's record, making the
// record when needed. The names go into vectors because an initializer_list's array ends with the
// call, while the handler lives on in the script table. Only the pointers are copied, so the names
// must be string literals or last as long.
Script storing(std::initializer_list<const char*> numbers, std::initializer_list<const char*> texts) {
    std::vector<const char*> n(numbers), t(texts);
    return [n, t](State& state, const HttpRequest& request) {
        const json body = body_of(request);
        json* record = writable_user(state, body);
        if (!record) return bad_request("FbId is missing");
        // Members absent from the body keep their stored value: a body with Coins but no Vip
        // changes Coins alone. Members that are not listed for the script are ignored.
        for (const char* name : n)
            if (body.contains(name)) (*record)[name] = number_of(body, name);
        for (const char* name : t)
            if (body.contains(name)) (*record)[name] = text_of(body, name);
        state.file.save();
        return done_reply();
    };
}
}  // namespace

// Built at the first call and then kept. The lookup is by exact script name, and this table is
// searched before the social one, so a name present in both would be answered from here.
const std::map<std::string, Script>& record_scripts() {
    static const std::map<std::string, Script> scripts = {
        {"createuser.php", create_user},
        {"getuserinfor.php", user_infor},
        {"getdayinstalled.php", day_installed},
        {"createanalytics.php", storing({}, {"UserName", "DayActived", "DeviceType", "Platform"})},
        {"updateanalytics.php",
         storing({"DaysSinceInstall", "DaysActivity", "HighestUnlockedLevel", "CoinsCollect", "CoinsSpend", "IsPayer"},
                 {"PayIndex"})},
        {"updateinforuser.php", storing({"Coins", "Vip"}, {"AchievementData", "MissionDailyData"})},
        {"updateusercurrent.php", storing({"Level", "HighScore", "TotalStar"}, {})},
        {"updateleveldata.php", storing({}, {"LevelData"})},
        {"updatedataracer.php", storing({}, {"RacerTournament"})},
        {"sendfeedback.php", device_report},
        {"createdatatracking.php", device_report},
        {"updatedayactivity.php", device_report},
        {"updatebuylives.php", device_report},
        {"updatebuybooster.php", device_report},
        {"updatebuyspinwheel.php", device_report},
        {"updatebuyamount.php", device_report},
        {"updatelogiap.php", device_report},
        {"updatetypeuser.php", device_report},
    };
    return scripts;
}

}  // namespace gb::sandbox
