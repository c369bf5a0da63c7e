#pragma once
// The game server stand-in's records and its scripts, shared by its sources.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "sandbox/game_server_host.h"
#include "sandbox/record_file.h"
#include "sandbox/request_parts.h"

namespace gb::sandbox {

struct GameServerHost::State {
    explicit State(std::filesystem::path path);

    RecordFile file;
    uint64_t draws = 0;  // random players drawn so far, so that each read differs

    nlohmann::json& users() { return file.records()["users"]; }
    nlohmann::json& devices() { return file.records()["devices"]; }
    // The record of fbId, or null when there is none.
    nlohmann::json* user(const std::string& fbId);
};

using Script = std::function<HttpReply(GameServerHost::State&, const HttpRequest&)>;

// Player records and device reports; hearts, friends and the boards.
const std::map<std::string, Script>& record_scripts();
const std::map<std::string, Script>& social_scripts();

HttpReply done_reply();
HttpReply bad_request(std::string_view why);
HttpReply no_user_reply();

}  // namespace gb::sandbox
