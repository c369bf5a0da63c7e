/*
 * Routes each request to the handler registered under its script name and owns the records that
 * those handlers read and change. A URL outside the base path, or with a script in neither table,
 * gets a 404.
 */
#include "sandbox/game_server_host.h"

#include <mutex>

#include "net/torvo.h"
#include "sandbox/game_server_state.h"

namespace gb::sandbox {

namespace {
// One mutex for the whole process, shared by all hosts, so handlers run one at a time and need no
// locks.
std::mutex& answering() {
    static std::mutex m;
    return m;
}
}  // namespace

// Any other kind of value under either key gives way to an empty object, because later code looks
// members up by name.
GameServerHost::State::State(std::filesystem::path path) : file(std::move(path)) {
    if (!users().is_object()) users() = nlohmann::json::object();
    if (!devices().is_object()) devices() = nlohmann::json::object();
}

nlohmann::json* GameServerHost::State::user(const std::string& fbId) {
    auto found = users().find(fbId);
    return found == users().end() || !found->is_object() ? nullptr : &*found;
}

HttpReply done_reply() {
    return json_reply(200, {{"code", 200}, {"msg", "success"}});
}

HttpReply bad_request(std::string_view why) {
    return json_reply(400, {{"code", 400}, {"msg", why}});
}

// The status is 200 and the body plain text, not JSON.
HttpReply no_user_reply() {
    return text_reply(200, "User does not exist");
}

GameServerHost::GameServerHost(std::filesystem::path records) : m(std::make_unique<State>(std::move(records))) {}
GameServerHost::~GameServerHost() = default;

HttpReply GameServerHost::answer(const HttpRequest& request) {
    const std::scoped_lock lock(answering());
    const std::string path = path_of(request.url);
    if (!path.starts_with(Torvo::kBasePath)) return text_reply(404, "Not Found");
    const std::string script = script_of(request.url);
    for (const auto* table : {&record_scripts(), &social_scripts()})
        if (auto found = table->find(script); found != table->end()) return found->second(*m, request);
    return text_reply(404, "Not Found");
}

}  // namespace gb::sandbox
