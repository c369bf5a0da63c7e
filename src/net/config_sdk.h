#pragma once
// The keys and identifiers of the outside services, in the settings resource "Config/ConfigSDK" rather than in code;
// loaded on first use. The repository carries it with blank keys: the build supplies them.

#include <optional>
#include <string>

namespace gb {

// A resource loaded on first use through T::Load(path); tried again on the next use while it is missing.
template <class T>
class ResourceAsset {
public:
    explicit ResourceAsset(std::string path) : path(std::move(path)) {}

    std::string path;
    std::optional<T> asset;

    const T* Value() {
        if (!asset) asset = T::Load(path);
        return asset ? &*asset : nullptr;
    }
};

namespace CSGetConfigData {
struct RewardMax {
    std::string rewardAdr, rewardIos;
};
struct InterMax {
    std::string interAdr, interIos;
};
struct BannerMax {
    std::string bannerAdr, bannerIos;
};
struct MaxData {
    std::string key;
    RewardMax reward;
    InterMax inter;
    BannerMax banner;
    bool isShowLogMediation = false;
};
struct AndroidConfig {
    std::string tier1, tier2, tier3;
};
struct IosConfig {
    std::string tier1, tier2, tier3;
};
struct AOAData {
    AndroidConfig android;
    IosConfig ios;
};
struct InterData {
    AndroidConfig android;
    IosConfig ios;
};
struct AdmobData {
    std::string appIdAdr, appIdIos;
    AOAData aoa;
    InterData inter;
};
struct AppsflyerData {
    std::string devKey;
};
struct FacebookData {
    std::string appId, token;
};
struct RemoteData {
    std::string apiKey;
};
struct ReportData {
    std::string key;
};
}  // namespace CSGetConfigData

class ConfigSdk {
public:
    static constexpr const char* kPath = "Config/ConfigSDK";

    struct QXSDkConfig {
        std::string packageName;
        CSGetConfigData::MaxData maxConfig;
        CSGetConfigData::AdmobData admobConfig;
        CSGetConfigData::AppsflyerData appsFlyerConfig;
        CSGetConfigData::FacebookData facebookConfig;
        CSGetConfigData::RemoteData remoteConfig;
        CSGetConfigData::ReportData reportConfig;
    };

    QXSDkConfig sdkConfig;

    static ResourceAsset<ConfigSdk> asset;

    // Each reads the resource; nothing (or empty texts) while it is missing.
    static const QXSDkConfig* GetSDKConfigs();
    static const CSGetConfigData::MaxData* maxConfigs();
    static std::optional<CSGetConfigData::AdmobData> admobConfigs();
    static std::string appsFlyerConfig();
    static std::optional<CSGetConfigData::FacebookData> facebookConfigs();
    static std::string remoteConfigs();
    static std::string reportConfigs();

    // The resource at path, a missing member keeping its default; nothing after a log line naming the file and a
    // member of the wrong kind.
    static std::optional<ConfigSdk> Load(const std::string& path);
};

inline ResourceAsset<ConfigSdk> ConfigSdk::asset{ConfigSdk::kPath};

}  // namespace gb
