/*
 * Turns the settings resource into a ConfigSdk and hands out its parts. Load walks the parsed JSON
 * with a Reader, opening an inner Reader for a nested object, and the read functions chain their
 * steps with &&, so the first member of a wrong kind ends the walk and the load gives nothing. The
 * accessors go through GetSDKConfigs, which asks the shared asset and so may trigger the load.
 * GetSDKConfigs and maxConfigs return pointers into that asset; the others return copies.
 */
#include "net/config_sdk.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/content/json_load.h"

namespace gb {

namespace {
using nlohmann::json;
using namespace CSGetConfigData;

// Reads members of one object. A missing member keeps its default; a member of the wrong kind is logged with its
// dotted path and fails the load.
class Reader {
public:
    Reader(const json& node, std::string path, std::string source)
        : m_node(node), m_path(std::move(path)), m_source(std::move(source)) {}

    bool text(const char* name, std::string& out) { return leaf(name, out, &json::is_string); }
    bool flag(const char* name, bool& out) { return leaf(name, out, &json::is_boolean); }
    template <class F>
    bool object(const char* name, F&& read) {
        const auto member = find(name, &json::is_object, "an object");
        if (!member) return false;
        // A missing object counts as success: read is not called and the fields below it keep
        // their defaults.
        if (!*member) return true;
        // The path grows with the nesting, so a wrong "key" inside "maxConfig" is logged as
        // "sdkConfig.maxConfig.key must be a text".
        Reader inner(**member, field(name), m_source);
        return read(inner);
    }

private:
    std::string field(const char* name) const { return m_path.empty() ? name : m_path + "." + name; }
    // Empty when the member is of the wrong kind; null inside when it is missing.
    std::optional<const json*> find(const char* name, bool (json::*is)() const noexcept, const char* wanted) {
        const auto found = m_node.find(name);
        // This is a filled optional holding a null pointer, not an empty one, so has_value() stays
        // true for a missing member.
        if (found == m_node.end()) return nullptr;
        // A JSON null is a present member of the wrong kind, so unlike a missing member it fails
        // the load.
        if (!((*found).*is)()) {
            log::error("{}: {} must be {}", m_source, field(name), wanted);
            return std::nullopt;
        }
        return &*found;
    }
    template <class T>
    bool leaf(const char* name, T& out, bool (json::*is)() const noexcept) {
        const auto member = find(name, is, std::is_same_v<T, bool> ? "true or false" : "a text");
        if (member && *member) out = (*member)->template get<T>();
        return member.has_value();
    }

    // Held by reference, so the parsed document must outlive the Reader; root in Load does.
    const json& m_node;
    std::string m_path;
    std::string m_source;
};

// A template because AndroidConfig and IosConfig are separate types that share only their member
// names; read_units serves AOAData and InterData in the same way.
template <class Tiers>
bool read_tiers(Reader& r, Tiers& out) {
    return r.text("tier1", out.tier1) && r.text("tier2", out.tier2) && r.text("tier3", out.tier3);
}

template <class Units>
bool read_units(Reader& r, Units& out) {
    return r.object("android", [&](Reader& a) { return read_tiers(a, out.android); }) &&
           r.object("ios", [&](Reader& i) { return read_tiers(i, out.ios); });
}

bool read_max(Reader& r, MaxData& out) {
    return r.text("key", out.key) && r.object("reward", [&](Reader& x) {
        return x.text("rewardAdr", out.reward.rewardAdr) && x.text("rewardIos", out.reward.rewardIos);
    }) && r.object("inter", [&](Reader& x) {
        return x.text("interAdr", out.inter.interAdr) && x.text("interIos", out.inter.interIos);
    }) && r.object("banner", [&](Reader& x) {
        return x.text("bannerAdr", out.banner.bannerAdr) && x.text("bannerIos", out.banner.bannerIos);
    }) && r.flag("isShowLogMediation", out.isShowLogMediation);
}

bool read_admob(Reader& r, AdmobData& out) {
    return r.text("appIdAdr", out.appIdAdr) && r.text("appIdIos", out.appIdIos) &&
           r.object("aoa", [&](Reader& x) { return read_units(x, out.aoa); }) &&
           r.object("inter", [&](Reader& x) { return read_units(x, out.inter); });
}

bool read_config(Reader& r, ConfigSdk::QXSDkConfig& out) {
    return r.text("packageName", out.packageName) &&
           r.object("maxConfig", [&](Reader& x) { return read_max(x, out.maxConfig); }) &&
           r.object("admobConfig", [&](Reader& x) { return read_admob(x, out.admobConfig); }) &&
           r.object("appsFlyerConfig", [&](Reader& x) { return x.text("devKey", out.appsFlyerConfig.devKey); }) &&
           r.object("facebookConfig",
                    [&](Reader& x) {
                        return x.text("appId", out.facebookConfig.appId) && x.text("token", out.facebookConfig.token);
                    }) &&
           r.object("remoteConfig", [&](Reader& x) { return x.text("apiKey", out.remoteConfig.apiKey); }) &&
           r.object("reportConfig", [&](Reader& x) { return x.text("key", out.reportConfig.key); });
}
}  // namespace

std::optional<ConfigSdk> ConfigSdk::Load(const std::string& path) {
    const auto root = load_json(path);
    if (!root) return std::nullopt;
    ConfigSdk config;
    Reader reader(*root, "", path);
    // The kind of the root is checked before any member is looked up. A root object without
    // "sdkConfig" still loads, with defaults throughout.
    const bool ok =
        root->is_object() && reader.object("sdkConfig", [&](Reader& r) { return read_config(r, config.sdkConfig); });
    // config may be partly filled when a read fails; dropping it here keeps callers from seeing
    // half a configuration.
    if (!ok) return std::nullopt;
    return config;
}

// The pointer leads into the static asset, which does not load again once it is filled.
const ConfigSdk::QXSDkConfig* ConfigSdk::GetSDKConfigs() {
    const ConfigSdk* config = asset.Value();
    return config ? &config->sdkConfig : nullptr;
}

const MaxData* ConfigSdk::maxConfigs() {
    const auto* config = GetSDKConfigs();
    return config ? &config->maxConfig : nullptr;
}

std::optional<AdmobData> ConfigSdk::admobConfigs() {
    const auto* config = GetSDKConfigs();
    return config ? std::optional(config->admobConfig) : std::nullopt;
}

// An empty text can mean a missing resource or a blank key; the caller cannot tell them apart. The
// same holds for remoteConfigs and reportConfigs.
std::string ConfigSdk::appsFlyerConfig() {
    const auto* config = GetSDKConfigs();
    return config ? config->appsFlyerConfig.devKey : std::string();
}

std::optional<FacebookData> ConfigSdk::facebookConfigs() {
    const auto* config = GetSDKConfigs();
    return config ? std::optional(config->facebookConfig) : std::nullopt;
}

std::string ConfigSdk::remoteConfigs() {
    const auto* config = GetSDKConfigs();
    return config ? config->remoteConfig.apiKey : std::string();
}

std::string ConfigSdk::reportConfigs() {
    const auto* config = GetSDKConfigs();
    return config ? config->reportConfig.key : std::string();
}

}  // namespace gb
