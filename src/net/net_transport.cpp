/*
 * Carries the client's HTTP traffic and decides where it goes. The constructor reads the keys and
 * builds one collector address per application; the first frame looks up the running application
 * and starts the client with the result. Posts and gets then run as routines that suspend at the
 * HTTP call and resume with the reply. A post ends in the log, while a get also passes its reply
 * to one of two callbacks. Collector addresses are masked before logging because they contain the
 * key.
 */
#include "net/net_transport.h"

#include <optional>

#include "net/address_mask.h"
#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/net/http.h"
#include "platform/prefs/prefs.h"
#include "platform/system/device.h"

namespace gb {

namespace {
constexpr std::string_view kPushLogKey = "keyIsOpenPushLog";
constexpr int kDefaultCollectorPort = 8443;
// Configuration and announcement replies are small; a longer one is refused rather than held.
constexpr size_t kReplyCap = 256u << 10;

std::string host_or(std::string_view setting, std::string_view local) {
    std::string host = Settings::text(setting);
    return host.empty() ? std::string(local) : host;
}

// A whole address with its scheme (a local test server) stands as it is, without a closing "/".
std::optional<std::string> whole_address(std::string host) {
    // Only the "://" is looked for; the scheme itself is not checked. The result tells the callers
    // to add neither scheme nor port.
    if (host.find("://") == std::string::npos) return std::nullopt;
    while (host.ends_with('/')) host.pop_back();
    return host;
}

// The comparison is exact, so "dev" or a blank setting selects RELEASED.
QXNetWork::Evironment environment_setting() {
    return Settings::text("remote_service.eviroment") == "DEV" ? QXNetWork::Evironment::DEV
                                                               : QXNetWork::Evironment::RELEASED;
}
}  // namespace

// Settings are read once here, so changing a key, host or port later does not alter the addresses
// already in gameUris.
NetTransport::NetTransport()
    : accessKey(Settings::text("remote_service.access_key")), eviroment(environment_setting()) {
    for (const auto& [app, key] : std::map<std::string, std::string>{
             {std::string(kGameAppId), Settings::text("log_collector.api_key")},
             {"com.velmora.tidepool", Settings::text("log_collector.other_keys.tidepool")},
             {"com.velmora.lanternpop", Settings::text("log_collector.other_keys.lanternpop")},
             {"com.velmora.reefmatch", Settings::text("log_collector.other_keys.reefmatch")},
             {"com.velmora.pebblerun", Settings::text("log_collector.other_keys.pebblerun")}})
        gameUris.emplace(app, CollectorAddress(key));
}

// A stored 2 reads as off, just like 0.
bool NetTransport::IsOpenPushLog() {
    return Prefs::get_int(kPushLogKey, 1) == 1;
}

void NetTransport::IsOpenPushLog(bool value) {
    Prefs::set_int(kPushLogKey, value ? 1 : 0);
}

std::string NetTransport::CollectorAddress(std::string_view apiKey) {
    const std::string host = host_or("log_collector.host", kCollectorLocalHost);
    const int64_t port = Settings::integer("log_collector.port", kDefaultCollectorPort);
    // The port setting counts only for a bare host: host "logs" with port 9000 becomes "logs:9000"
    // behind the scheme, while a whole address must bring its own port.
    const std::string base = whole_address(host).value_or("https://" + host + ":" + std::to_string(port));
    return base + "/?apikey=" + std::string(apiKey);
}

std::string NetTransport::RemoteServiceBase() {
    const std::string host = host_or("remote_service.host", kRemoteLocalHost);
    return whole_address(host).value_or("https://" + host);
}

std::string NetTransport::RemoteConfigAddress(std::string_view keyValue) const {
    std::string url = RemoteServiceBase() + "/api/remote_config.jsp?player_id=" + Device::facts().unique_id;
    // The key parameter is left out when empty, as in the request made at start-up.
    if (!keyValue.empty()) url += "&key=" + std::string(keyValue);
    return url + "&environment=" + std::string(QXNetWork::EvironmentName(eviroment));
}

void NetTransport::start() {
    // A duplicate destroys itself in awake; this check keeps it from announcing the device a
    // second time should its start still run.
    if (!IsInstance()) return;
    const auto found = gameUris.find(Device::facts().app_id);
    // An unlisted application gets an empty collector address, yet the client still starts: the
    // announcement and the configuration request use the remote service and do not depend on it.
    const std::string address = found == gameUris.end() ? std::string() : found->second;
    log::info("Start Connect With: {}", MaskApiKey(address));
    QXNetWork::NetManager::Instance().Start(address);
}

HttpRequest NetTransport::Request(std::string method, std::string url) const {
    return {.method = std::move(method), .url = std::move(url), .timeout = kTimeOut, .max_reply_bytes = kReplyCap};
}

void NetTransport::Send(std::string uri, std::string data, bool isRequireKey) {
    start_routine(IESend(std::move(uri), std::move(data), isRequireKey));
}

// The parameters are taken by value because the routine outlives the call; references could dangle
// once it suspends.
Routine NetTransport::IESend(std::string uri, std::string data, bool isRequireKey) {
    // The address is copied, not moved, since the log line after the wait still needs it.
    HttpRequest request = Request("POST", uri);
    request.headers = {{"Accept", "text/json"}, {"Content-Type", "application/json"}};
    if (isRequireKey) request.headers.emplace_back("access-key", accessKey);
    request.body = std::move(data);
    request.chunked = true;
    const HttpReply reply = co_await Http::send(std::move(request));
    // Only a network error warns here. A reply with an error status, such as 500, is logged as an
    // ordinary response.
    if (reply.network_error) {
        log::warn("{}: {}", MaskApiKey(uri), reply.error);
    } else {
        log::info("Response: {}", ShortenForLog(reply.text));
    }
}

void NetTransport::Get(std::string url, WebCallback callbackSuccess, WebCallback callbackFail) {
    try {
        start_routine(IEGet(std::move(url), std::move(callbackSuccess), std::move(callbackFail)));
    } catch (const std::exception& e) {
        log::error("{}", e.what());
    }
}

// Unlike a post, a get treats an error status as failure. Either callback may be empty, and
// exactly one branch runs for each reply.
Routine NetTransport::IEGet(std::string url, WebCallback callbackSuccess, WebCallback callbackFail) {
    HttpRequest request = Request("GET", url);
    request.headers = {{"access-key", accessKey}};
    const HttpReply reply = co_await Http::send(std::move(request));
    if (!reply.ok()) {
        if (callbackFail) callbackFail(reply);
        log::warn("{}: {}", MaskApiKey(url),
                  reply.error.empty() ? "HTTP " + std::to_string(reply.status) : reply.error);
    } else {
        if (callbackSuccess) callbackSuccess(reply);
        log::info("Response: {}", ShortenForLog(reply.text));
    }
}

void NetTransport::LoadEvent(const std::string& keyValue, WebCallback callbackSuccess, WebCallback callbackError) {
    const std::string url = RemoteConfigAddress(keyValue);
    log::info("_url: {}", url);
    Get(url, std::move(callbackSuccess), std::move(callbackError));
}

}  // namespace gb
