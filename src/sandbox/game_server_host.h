#pragma once
// The game server's stand-in: it keeps the players' records, progress, heart requests and the devices' reports
// in a file of the save folder and answers the client's scripts as the real server would. Not a production server:
// it trusts every request. Safe to call from one thread at a time.

#include <filesystem>
#include <memory>

#include "platform/net/http_request.h"

namespace gb::sandbox {

class GameServerHost {
public:
    static constexpr const char* kFileName = "sandbox_game_server.json";

    // An empty path keeps the records in memory.
    explicit GameServerHost(std::filesystem::path records = {});
    ~GameServerHost();

    HttpReply answer(const HttpRequest& request);

    struct State;

private:
    std::unique_ptr<State> m;
};

}  // namespace gb::sandbox
