#pragma once
// Reading a request and writing a reply, for the stand-in hosts.

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/net/http_request.h"

namespace gb::sandbox {

// The path of an address, without its query: "/Glintbay/api/user/getuserinfor.php".
std::string path_of(std::string_view url);
// The last part of the path: "getuserinfor.php".
std::string script_of(std::string_view url);
// The query's values by name, percent-decoded.
std::map<std::string, std::string> query_of(std::string_view url);
// The body as a JSON object; an empty object when it is none.
nlohmann::json body_of(const HttpRequest& request);

// A text member, or a number written as text; empty when missing or of another kind.
std::string text_of(const nlohmann::json& object, std::string_view name);
// A number member, or digits in a text; 0 when missing or of another kind.
int64_t number_of(const nlohmann::json& object, std::string_view name);

HttpReply json_reply(int status, const nlohmann::json& body);
HttpReply text_reply(int status, std::string text);

}  // namespace gb::sandbox
