#pragma once
// The stand-in of the maker's remote service: takes the start-up announcement ("/api/user.jsp") and answers the
// configuration request ("/api/remote_config.jsp") with the built-in defaults, or with the members of a
// remote_config.json in the save folder laid over them, so that a tester can tune the game. Both ask for the access
// key of the settings. Not a production server.

#include "platform/net/http_request.h"

namespace gb::sandbox {

HttpReply AnswerRemoteService(const HttpRequest& request);
// When no remote service host is set, answers its local name in-process.
void ServeRemoteHost();

}  // namespace gb::sandbox
