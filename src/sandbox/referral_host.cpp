/*
 * Answers three referral scripts from one JSON object of players, keyed by player id.
 * ReferralHost::answer checks the access key and the path, then hands the request to a State
 * method. A player's referralId is what the players they brought in carry as senderId, and
 * children finds them by that match. Only create saves; the other two look up.
 */
#include "sandbox/referral_host.h"

#include <mutex>

#include <fmt/format.h>

#include "sandbox/record_file.h"
#include "sandbox/request_parts.h"

namespace gb::sandbox {

namespace {
constexpr std::string_view kPaths = "/api/referral/";
using json = nlohmann::json;

// Replies with HTTP status 200 even for errors: the outcome is the "code" in the body. A null data
// is left out.
HttpReply coded(int code, std::string_view message, json data = nullptr) {
    json body = {{"code", code}, {"msg", message}};
    if (!data.is_null()) body["data"] = std::move(data);
    return json_reply(200, body);
}

// A referral id of 8 hexadecimal digits, from the player's id (FNV-1a), so the same player keeps the same one.
std::string referral_id_of(std::string_view player) {
    // The cast keeps bytes above 127 from being sign-extended, which would change the hash where
    // char is signed. The player "a" gives "e40c292c".
    uint32_t hash = 2166136261u;
    for (const char c : player) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return fmt::format("{:08x}", hash);
}
}  // namespace

struct ReferralHost::State {
    State(std::filesystem::path records, std::string key) : file(std::move(records)), access_key(std::move(key)) {}

    RecordFile file;
    std::string access_key;
    std::mutex answering;

    json& players() {
        json& p = file.records()["players"];
        if (!p.is_object()) p = json::object();
        return p;
    }

    HttpReply create(const HttpRequest& request) {
        const json body = body_of(request);
        const std::string player = text_of(body, "playerId");
        if (player.empty()) return coded(400, "playerId is missing");
        // operator[] adds a null member for an unknown player, which the check below takes as new
        // and fills in.
        json& record = players()[player];
        if (!record.is_object()) {
            record = {{"playerId", player},
                      {"playerName", "Player " + player.substr(0, 6)},
                      {"referralId", referral_id_of(player)},
                      {"senderId", ""},
                      {"senderLink", ""},
                      {"created", text_of(body, "clientTime")}};
        }
        // The first sender counts; a player is nobody's referral of their own.
        const std::string sender = text_of(body, "senderId");
        // senderId holds a referral id, not a player id, hence the comparison with the player's
        // own referralId.
        if (text_of(record, "senderId").empty() && !sender.empty() && sender != text_of(record, "referralId")) {
            record["senderId"] = sender;
            record["senderLink"] = text_of(body, "senderLink");
        }
        file.save();
        return coded(200, "success");
    }

    HttpReply info(const HttpRequest& request) {
        // A request without playerId looks up the empty id, which create refuses to register.
        auto found = players().find(query_of(request.url)["playerId"]);
        if (found == players().end()) return coded(404, "Player does not exist");
        return coded(200, "success", {{"referralId", text_of(*found, "referralId")}});
    }

    HttpReply children(const HttpRequest& request) {
        auto found = players().find(query_of(request.url)["playerId"]);
        if (found == players().end()) return coded(404, "Player does not exist");
        const std::string referral = text_of(*found, "referralId");
        json childs = json::array();
        for (const auto& [id, record] : players().items())
            if (record.is_object() && text_of(record, "senderId") == referral) childs.push_back(record);
        return coded(200, "success", {{"childs", childs}});
    }
};

ReferralHost::ReferralHost(std::filesystem::path records, std::string access_key)
    : m(std::make_unique<State>(std::move(records), std::move(access_key))) {}
// Defined here, where State is complete, because the unique_ptr has to delete it.
ReferralHost::~ReferralHost() = default;

HttpReply ReferralHost::answer(const HttpRequest& request) {
    // Held for the whole request, so that a change to the records and its save are not mixed with
    // another call's.
    const std::scoped_lock lock(m->answering);
    if (!m->access_key.empty() && find_header(request.headers, "access-key") != m->access_key)
        return coded(401, "Invalid access key");
    const std::string path = path_of(request.url);
    if (!path.starts_with(kPaths)) return text_reply(404, "Not Found");
    const std::string script = script_of(request.url);
    // Creation takes POST alone; another method on this script falls through to the 404 below.
    if (script == "create_ref.jsp" && request.method == "POST") return m->create(request);
    if (script == "get_ref_info.jsp") return m->info(request);
    if (script == "get_ref_childs.jsp") return m->children(request);
    return text_reply(404, "Not Found");
}

}  // namespace gb::sandbox
