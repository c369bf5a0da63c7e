// The stand-in's scripts for friends' levels, random players, the leaderboard and heart requests.

#include <algorithm>
#include <vector>

#include "sandbox/game_server_state.h"
#include "sandbox/made_up_players.h"

namespace gb::sandbox {

namespace {
constexpr size_t kRandomPlayers = 3;
constexpr size_t kLeaderboardRows = 50;

using State = GameServerHost::State;
using json = nlohmann::json;

// One shape for stored records and made-up players, so that searching, drawing and sorting need
// not know where a player comes from.
struct Row {
    std::string id, name;
    int64_t level, high_score, total_star;
};

// Everyone the server knows: the players of this machine, then the made-up ones not overwritten by them.
std::vector<Row> everyone(State& state) {
    std::vector<Row> rows;
    for (const auto& [id, record] : state.users().items()) {
        if (!record.is_object()) continue;
        // A level below 1 counts as 1, so a stored 0 is shown and ranked as level 1.
        rows.push_back({id, text_of(record, "UserName"), std::max<int64_t>(1, number_of(record, "Level")),
                        number_of(record, "HighScore"), number_of(record, "TotalStar")});
    }
    for (const MadeUpPlayer& p : kMadeUpPlayers)
        if (!state.user(std::string(p.id)))
            rows.push_back({std::string(p.id), std::string(p.name), p.level, p.high_score, p.total_star});
    return rows;
}

// Splits a comma-separated list and skips empty pieces, so "7,,9," gives "7" and "9", and an empty
// string gives nothing.
std::vector<std::string> ids_in(std::string_view list) {
    std::vector<std::string> ids;
    size_t start = 0;
    while (start <= list.size()) {
        // Without a further comma the piece runs to the end of the list. The next start is then
        // size + 1, which ends the loop.
        const size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start) ids.emplace_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

// Answers in the order asked and leaves out ids that nobody has, so there can be fewer records
// than ids. The level goes out as text here, while the leaderboard sends it as a number.
HttpReply friends_infor(State& state, const HttpRequest& request) {
    const std::vector<Row> rows = everyone(state);
    json records = json::array();
    for (const std::string& id : ids_in(query_of(request.url)["UserFriends"])) {
        auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.id == id; });
        if (found != rows.end()) records.push_back({{"FbId", id}, {"Level", std::to_string(found->level)}});
    }
    return json_reply(200, {{"code", 200}, {"records", records}});
}

HttpReply random_players(State& state, const HttpRequest&) {
    const std::vector<Row> rows = everyone(state);
    json records = json::array();
    // The check for empty rows also keeps the remainder below from dividing by zero.
    for (size_t i = 0; i < kRandomPlayers && !rows.empty(); ++i) {
        // The choice is a fixed sequence, not chance. The counter grows with each row: with 12
        // rows the first request takes rows 0, 10 and 8 (0, 10, 20 before the remainder), the next
        // one 9, 7 and 5 (21, 31, 41). The counter is not saved, so a new host begins again at 0.
        const Row& row = rows[(state.draws++ * 7 + i * 3) % rows.size()];
        records.push_back({{"FbId", row.id}, {"UserName", row.name}});
    }
    return json_reply(200, {{"code", 200}, {"records", records}});
}

HttpReply leaderboard(State& state, const HttpRequest&) {
    std::vector<Row> rows = everyone(state);
    // The higher level comes first and the high score decides between equal levels. On a full tie
    // the stable sort keeps the order of everyone(), with stored players ahead of made-up ones.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.level != b.level ? a.level > b.level : a.high_score > b.high_score;
    });
    json data = json::array();
    for (size_t i = 0; i < rows.size() && i < kLeaderboardRows; ++i)
        data.push_back({{"UserName", rows[i].name},
                        {"Level", rows[i].level},
                        {"HighScore", rows[i].high_score},
                        {"TotalStar", rows[i].total_star},
                        {"FbId", rows[i].id}});
    return json_reply(200, {{"code", 200}, {"data", data}});
}

// Sends both lists as stored, in their comma-separated form.
HttpReply all_requests(State& state, const HttpRequest& request) {
    const json* record = state.user(query_of(request.url)["FbId"]);
    if (!record) return no_user_reply();
    return json_reply(
        200,
        {{"code", 200},
         {"data", {{"SendRequest", text_of(*record, "SendRequest")}, {"AskRequest", text_of(*record, "AskRequest")}}}});
}

// Adds the sender's ids to the receiver's list, once each. A made-up receiver has no list and takes nothing.
Script adding_to(const char* list) {
    // FbId names the owner of the list and FbIdPersonSend the ids to add, which may be several.
    // With "7," stored, sending "7,9" leaves "7,9,".
    return [list](State& state, const HttpRequest& request) {
        const json body = body_of(request);
        json* record = state.user(text_of(body, "FbId"));
        if (!record) return no_user_reply();
        std::string ids = text_of(*record, list);
        const std::vector<std::string> present = ids_in(ids);
        for (const std::string& id : ids_in(text_of(body, "FbIdPersonSend")))
            if (std::find(present.begin(), present.end(), id) == present.end()) ids += id + ",";
        (*record)[list] = ids;
        state.file.save();
        return done_reply();
    };
}

// Removes one id from the owner's list; "success" only when it was there, so a heart is granted once.
Script removing_from(const char* list) {
    return [list](State& state, const HttpRequest& request) {
        const json body = body_of(request);
        json* record = state.user(text_of(body, "FbId"));
        if (!record) return no_user_reply();
        const std::string removed = text_of(body, "FbIdPersonSend");
        std::vector<std::string> ids = ids_in(text_of(*record, list));
        const auto found = std::find(ids.begin(), ids.end(), removed);
        // The refusal is in the body's code, while the HTTP status stays 200. Nothing has changed,
        // so nothing is saved.
        if (found == ids.end()) return json_reply(200, {{"code", 404}, {"msg", "Request does not exist"}});
        ids.erase(found);
        std::string kept;
        // The list is written back with a comma after each id, so adding_to() can go on appending:
        // "7,9," without 7 becomes "9,", and removing the last id leaves an empty string.
        for (const std::string& id : ids) kept += id + ",";
        (*record)[list] = kept;
        state.file.save();
        return done_reply();
    };
}

// Gives the same board, since leaderboard() already ranks by level first.
HttpReply leaderboard_by_level(State& state, const HttpRequest& request) {
    return leaderboard(state, request);
}
}  // namespace

// The handlers made by adding_to() and removing_from() come in pairs that must name the same list,
// or a request could be added and never found for removal.
const std::map<std::string, Script>& social_scripts() {
    static const std::map<std::string, Script> scripts = {
        {"getinforfriend.php", friends_infor},
        {"getrandomuser.php", random_players},
        {"getleaderboard.php", leaderboard},
        {"getleaderboardbylevel.php", leaderboard_by_level},
        {"getallrequest.php", all_requests},
        {"sendrequest.php", adding_to("SendRequest")},
        {"askrequest.php", adding_to("AskRequest")},
        {"deletesendrequest.php", removing_from("SendRequest")},
        {"deleteaskrequest.php", removing_from("AskRequest")},
    };
    return scripts;
}

}  // namespace gb::sandbox
