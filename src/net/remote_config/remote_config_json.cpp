#include "net/remote_config/remote_config_json.h"

#include <cmath>
#include <cstdint>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/content/settings.h"
#include "platform/system/culture.h"

namespace gb {

namespace {
using nlohmann::ordered_json;

using Member = std::variant<float DataRemote::*, int DataRemote::*, bool DataRemote::*, std::string DataRemote::*>;

struct Field {
    const char* name;
    Member member;
};

#define GB_FIELD(name)           \
    Field {                      \
#name, &DataRemote::name \
    }
const Field kFields[] = {
    GB_FIELD(Version),
    GB_FIELD(VersionIOS),
    GB_FIELD(VersionReview),
    GB_FIELD(ShowAllPackIOS),
    GB_FIELD(SpineTimeVideo),
    GB_FIELD(SpineTimeSuper),
    GB_FIELD(ConditionFreeUserCoinSpend),
    GB_FIELD(ConditionFreeUserDayActivity),
    GB_FIELD(TurnOnFreePack),
    GB_FIELD(ShowFacebookSignIn),
    GB_FIELD(ShowFacebookSignInVersion),
    GB_FIELD(ShowAppleSignIn),
    GB_FIELD(DomainLink),
    GB_FIELD(CountInforUpdate),
    GB_FIELD(TextInforUpdate1),
    GB_FIELD(TextInforUpdate2),
    GB_FIELD(TextInforUpdate3),
    GB_FIELD(CountInforUpdateIOS),
    GB_FIELD(TextInforUpdateIOS1),
    GB_FIELD(TextInforUpdateIOS2),
    GB_FIELD(TextInforUpdateIOS3),
    GB_FIELD(TimeWatchVideoFreeCoin),
    GB_FIELD(ShowGiftBoxWinGame),
    GB_FIELD(ShowRateStep),
    GB_FIELD(NewFirstShowInterAds),
    GB_FIELD(NewStepShowInterAds),
    GB_FIELD(ShowVideoAdsStartGame),
    GB_FIELD(ShowVideoAdsEndGame),
    GB_FIELD(ShowIconRemoveAds),
    GB_FIELD(adr_isOpenShowPush),
    GB_FIELD(adr_linkIconPush),
    GB_FIELD(adr_linkPush),
    GB_FIELD(adr_namePush),
    GB_FIELD(ios_isOpenShowPush),
    GB_FIELD(ios_linkIconPush),
    GB_FIELD(ios_linkPush),
    GB_FIELD(ios_namePush),
    GB_FIELD(levelShowRateFirst),
    GB_FIELD(iOS_levelShowRateFirst),
    GB_FIELD(Push_LevelStartShow),
    GB_FIELD(Push_indexShow),
    GB_FIELD(TimeOpenVideoRewardUIPlayLevel),
    GB_FIELD(CoinVideoRewardUIPlayLevel),
};
#undef GB_FIELD
static_assert(std::size(kFields) == 43);

// False for a value of another type, or a whole number too large for the field.
bool read(const ordered_json& value, float& out) {
    if (!value.is_number()) return false;
    out = value.get<float>();
    return true;
}
bool read(const ordered_json& value, int& out) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    if (number != std::trunc(number) || number < INT32_MIN || number > INT32_MAX) return false;
    out = static_cast<int>(number);
    return true;
}
bool read(const ordered_json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}
bool read(const ordered_json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

// A float as its shortest text reads, so that 1.4 is written as 1.4.
double json_value(float value) {
    return culture::parse_double(culture::format_float(value)).value_or(value);
}
template <class T>
const T& json_value(const T& value) {
    return value;
}

std::string text_of(const ordered_json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number()) return found->dump();
    return {};
}
}  // namespace

std::string DataRemote::DefaultDomainLink() {
    return Settings::text("remote_service.domain_link");
}

std::string ToJson(const RemoteConfigData& config) {
    ordered_json data = ordered_json::object();
    for (const Field& field : kFields)
        std::visit([&](auto member) { data[field.name] = json_value(config.data.*member); }, field.member);
    ordered_json root = ordered_json::object();
    root["code"] = config.code;
    root["msg"] = config.msg;
    root["data"] = std::move(data);
    return root.dump();
}

std::optional<RemoteConfigData> ParseRemoteConfig(std::string_view text) {
    const ordered_json root = ordered_json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    const auto data = root.find("data");
    if (data == root.end() || !data->is_object()) return std::nullopt;
    RemoteConfigData config;
    config.code = text_of(root, "code");
    config.msg = text_of(root, "msg");
    for (const Field& field : kFields) {
        const auto value = data->find(field.name);
        if (value == data->end()) continue;
        const bool read_ok = std::visit([&](auto member) { return read(*value, config.data.*member); }, field.member);
        if (!read_ok) return std::nullopt;
    }
    return config;
}

}  // namespace gb
