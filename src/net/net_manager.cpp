/*
 * Starts a run of the collector client and turns records into posted JSON. Start stores the
 * address and device values, announces the device and requests the configuration; later records
 * read those same values from the one instance. Records and the announcement pass through the
 * three-argument Send, which serialises them and hands the text to the transport. A configuration
 * reply comes back through the static callbacks, and listeners hear of it only once it has been
 * accepted.
 */
#include "net/net_manager.h"

#include <nlohmann/json.hpp>

#include "net/address_mask.h"
#include "net/net_transport.h"
#include "net/records/cs_notify_user.h"
#include "net/records/cs_remote_config.h"
#include "platform/base/log.h"
#include "platform/core/errors.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/system/device.h"

namespace gb::QXNetWork {

namespace {
constexpr const char* kNotifyUserPath = "/api/user.jsp";

void developer_warning(std::string_view text) {
    log::warn("<color=#0092cc>{}</color>", text);
}
}  // namespace

std::string_view EvironmentName(Evironment value) {
    return value == Evironment::DEV ? "DEV" : "RELEASED";
}

NetManager& NetManager::Instance() {
    static NetManager instance;
    return instance;
}

// The listener list is static, so assigning a fresh instance does not touch it and it is cleared
// separately. Its id counter runs on, so an id from before the reset can't remove a newer
// listener.
void NetManager::Reset() {
    Instance() = NetManager{};
    OnCallback.clear();
}

// The fields are set before SendNotifyUser because the announcement copies version, platform and
// country from them; in the other order it would carry "PC", "1.0" and "EN".
void NetManager::Start(std::string address) {
    uri = std::move(address);
    const DeviceFacts& device = Device::facts();
    platform = "android";
    version = device.app_version;
    country = device.region;
    SendNotifyUser();
    LoadRemoteConfig("");
}

// An ordered object keeps insertion order, where the library's default one would sort the names. A
// field that repeats a name overwrites the earlier value in its old place.
std::string NetManager::ToJson(const CSMessage& message) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["clientTime"] = message.clientTime;
    for (const auto& [name, value] : message.OwnFields())
        std::visit([&, name = name](const auto& v) { json[std::string(name)] = v; }, value);
    return json.dump();
}

void NetManager::Send(const CSMessage& message) {
    Send(uri, false, message);
}

// Serialising is inside the try because dump throws on text that is not valid UTF-8; such a record
// is logged as an error and dropped, and the caller carries on.
void NetManager::Send(const std::string& url, bool isRequired, const CSMessage& message) {
    try {
        developer_warning(culture::format_date_time(Clock::device_local_now()));
        developer_warning(message.ClassName());
        const std::string json = ToJson(message);
        developer_warning(json);
        NetTransport::Instance().Send(url, json, isRequired);
    } catch (const std::exception& e) {
        log::error("<color=#0092cc>Send --- Exception: {}</color>", e.what());
    }
}

void NetManager::SendNotifyUser() {
    const DeviceFacts& device = Device::facts();
    const std::string id = device.unique_id;
    // The stamp in front makes the request id differ between runs of one device: stamp 1000 and id
    // "ab" give "1000ab".
    const std::string stamp = std::to_string(CSMessage::LocalMilliseconds());
    const CSNotifyUser notify(stamp + id, id, id, version, platform, country, device.time_zone);
    notify.Send(NetTransport::RemoteServiceBase() + kNotifyUserPath, true);
}

void NetManager::LoadRemoteConfig(const std::string& keyValue) {
    NetTransport::Instance().LoadEvent(keyValue, &NetManager::CallbackSuccess, &NetManager::CallbackFail);
}

void NetManager::CallbackSuccess(const HttpReply& request) {
    CSRemoteConfig holder;
    // An empty or refused reply ends here without raising the event, so listeners never run for a
    // configuration that was not taken.
    if (request.text.empty() || !holder.OnData(request.text)) return;
    log::info("---------------callback true");
    OnCallback.raise();
}

void NetManager::CallbackFail(const HttpReply& request) {
    log::info("failed remote callback: {}", ShortenForLog(request.text));
}

int CallbackEvent::add(Listener listener) {
    m_listeners.emplace_back(++m_next, std::move(listener));
    return m_next;
}

void CallbackEvent::remove(int id) {
    std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

void CallbackEvent::raise() const {
    // Because of the copy, a listener removed during the round is still called in it, and one
    // added waits for the next.
    const auto listeners = m_listeners;  // a listener may remove itself
    for (const auto& listener : listeners) guarded("remote configuration listener", [&] { listener.second(); });
}

}  // namespace gb::QXNetWork
