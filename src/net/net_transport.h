#pragma once
// The HTTP transport of the log collector, the remote configuration and the referral service: requests as routines
// of the one kept transport, each with a 5-second time-out, so no frame waits for a reply. Its first frame picks the
// collector address by the application identifier and starts the client.
//
// Hosts and keys are settings, blank in the repository. A blank host stands for a local name that the stand-ins of
// the maker's hosts answer in-process, so that with the default settings nothing leaves the machine.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "net/net_manager.h"
#include "net/qrdk_persistent_singleton.h"
#include "platform/net/http_request.h"

namespace gb {

class NetTransport : public QXSDK::Singleton::QRDK_PersistentSingleton<NetTransport> {
public:
    static constexpr std::string_view kObjectName = "NetTransport";
    // The application whose records carry the game's own key; the other entries belong to the maker's other games.
    static constexpr std::string_view kGameAppId = "com.velmora.glintbay";
    static constexpr std::string_view kCollectorLocalHost = "collector.localhost";
    static constexpr std::string_view kRemoteLocalHost = "remote.localhost";
    static constexpr float kTimeOut = 5;  // seconds

    using WebCallback = std::function<void(const HttpReply&)>;

    std::string accessKey;  // the "access-key" header's value
    QXNetWork::Evironment eviroment = QXNetWork::Evironment::RELEASED;
    std::map<std::string, std::string> gameUris;  // application identifier to collector address

    NetTransport();

    // The developer push-log switch, saved as "keyIsOpenPushLog" (1 when missing); on only when it is 1.
    static bool IsOpenPushLog();
    static void IsOpenPushLog(bool value);

    // A POST of a JSON body; the outcome is only logged.
    void Send(std::string uri, std::string data, bool isRequireKey);
    // A GET with the access key; fail is called on a network error or an error status, success otherwise.
    void Get(std::string url, WebCallback callbackSuccess, WebCallback callbackFail);
    // The configuration request of this device.
    void LoadEvent(const std::string& keyValue, WebCallback callbackSuccess, WebCallback callbackError);

    // "https://<collector host>:<port>/?apikey=<key>"; a host setting that is a whole address with its scheme (a local
    // test server) takes the place of everything before "/?apikey=".
    static std::string CollectorAddress(std::string_view apiKey);
    // "https://<remote service host>", or the whole address of the setting, without a closing "/".
    static std::string RemoteServiceBase();
    std::string RemoteConfigAddress(std::string_view keyValue) const;

protected:
    void start() override;

private:
    Routine IESend(std::string uri, std::string data, bool isRequireKey);
    Routine IEGet(std::string url, WebCallback callbackSuccess, WebCallback callbackFail);
    HttpRequest Request(std::string method, std::string url) const;
};

}  // namespace gb
