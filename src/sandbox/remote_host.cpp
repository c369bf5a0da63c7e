/*
 * Plays the remote service in-process: one handler checks the access key, then picks the answer by
 * path and method. The configuration is put together anew for each request, so an edited tuning
 * file counts from the next one. Announcements are checked for their shape and not kept.
 * ServeRemoteHost registers the handler when the settings name no other host.
 */
#include "sandbox/remote_host.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "net/net_transport.h"
#include "net/remote_config/remote_config_json.h"
#include "platform/content/json_load.h"
#include "platform/content/settings.h"
#include "platform/net/http.h"
#include "platform/system/save_folder.h"
#include "sandbox/hosts.h"
#include "sandbox/request_parts.h"

namespace gb::sandbox {

namespace {
using nlohmann::ordered_json;

constexpr const char* kTuningFile = "remote_config.json";

HttpReply answer(int status, std::string_view msg, ordered_json data = nullptr) {
    // The code goes into the body as text, such as "404", beside the HTTP status of the same
    // number.
    ordered_json body = {{"code", std::to_string(status)}, {"msg", msg}};
    if (!data.is_null()) body["data"] = std::move(data);
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .text = body.dump()};
}

ordered_json configuration() {
    ordered_json data = ordered_json::parse(ToJson(RemoteConfigData{}))["data"];
    // A member of this file replaces the default of the same name whole, without merging. Names
    // that the defaults lack are dropped, so a misspelt one changes nothing.
    const auto tuning = SaveFolder::file(kTuningFile);
    std::error_code ignored;
    if (std::filesystem::exists(tuning, ignored))
        if (const auto own = read_ordered_json_file(tuning); own && own->is_object())
            for (const auto& [name, value] : own->items())
                if (data.contains(name)) data[name] = value;
    return data;
}
}  // namespace

HttpReply AnswerRemoteService(const HttpRequest& request) {
    if (find_header(request.headers, "access-key") != Settings::text("remote_service.access_key"))
        return answer(401, "unknown access key");
    const std::string path = path_of(request.url);
    if (path == "/api/user.jsp" && request.method == "POST") {
        const auto notify = ordered_json::parse(request.body, nullptr, false);
        // Malformed JSON parses to a discarded value, which is no object and so ends as a 400 too.
        if (!notify.is_object() || !notify.contains("player_id")) return answer(400, "not an announcement");
        return answer(200, "success");
    }
    if (path == "/api/remote_config.jsp" && request.method == "GET") return answer(200, "success", configuration());
    return answer(404, "not found");
}

void ServeRemoteHost() {
    if (!Settings::text("remote_service.host").empty()) return;
    serve(std::string(NetTransport::kRemoteLocalHost), &AnswerRemoteService);  // through the network modes
}

}  // namespace gb::sandbox
