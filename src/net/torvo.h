#pragma once
// The game server's client: tasks that the caller starts on a component and never awaits.

#include <functional>

#include "platform/core/routine.h"
#include "platform/net/http_request.h"

namespace gb {

class Torvo {
public:
    using ReplyCallback = std::function<void(const HttpReply&)>;

    // Asks the server for random players; the reply holds a "records" list of objects with "FbId" and "UserName".
    // TODO: the game-server branch fills this in.
    static Routine GetRandomUser(ReplyCallback callbackSuccess, ReplyCallback callbackError = {}) {
        (void)callbackSuccess;
        (void)callbackError;
        co_return;
    }
};

}  // namespace gb
