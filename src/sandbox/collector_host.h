#pragma once
// The stand-in of the maker's log collector: takes each record posted to "/" with the game's API key and keeps the
// last ones in the save folder (collector_records.jsonl), so that a run can be read back. Not a production server.

#include "platform/net/http_request.h"

namespace gb::sandbox {

// Answers one request as the collector would.
HttpReply AnswerCollector(const HttpRequest& request);
// When no collector host is set, answers its local name in-process.
void ServeCollectorHost();

}  // namespace gb::sandbox
