/*
 * Turns the mediation bridge's text report into records of adverts. The report is cut at "$$$"
 * into records and each record at "~~~" into pieces, the last of which read is JSON that may hold
 * the advert's id. A record that cannot be read is logged and left out, while the others are kept.
 * A missing bridge, a bridge that fails and an empty report all give no value, which differs from
 * a list with no records.
 */
#include "shop/legacy/mediation_info.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/system/culture.h"

namespace gb::WrenlySDK {

namespace {
// Matched as parts of a name, first row first, so "SupersonicAds" gives IronSource. A name that
// matches no row becomes Other.
constexpr std::array<std::pair<const char*, MediationAdsNetwork>, 5> kByName = {{
    {"Supersonic", MediationAdsNetwork::IronSource},
    {"Reefline", MediationAdsNetwork::Reefline},
    {"Facebook", MediationAdsNetwork::Facebook},
    {"Enginecast", MediationAdsNetwork::Enginecast},
    {"Vungle", MediationAdsNetwork::Vungle},
}};
// Tried in this order; the first field that holds a string is taken.
constexpr std::array<const char*, 5> kIdFields = {"placementId", "PlacementId", "adUnitId", "zoneId", "unitId"};
constexpr const char* kDemandGroup = "SupersonicAds";

// Empty pieces are dropped, so "a$$$$$$b" gives "a" and "b", and a separator at the end adds
// nothing.
std::vector<std::string> split(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t at = text.find(separator, from);
        const size_t end = at == std::string::npos ? text.size() : at;
        if (end > from) pieces.push_back(text.substr(from, end - from));
        if (at == std::string::npos) break;
        from = at + separator.size();
    }
    return pieces;
}

// True for an empty text as well as one of white space alone, so an id of spaces also falls back
// to the instances.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

MediationAdsNetwork network_of(const std::string& name) {
    for (const auto& [part, network] : kByName)
        if (name.find(part) != std::string::npos) return network;
    return MediationAdsNetwork::Other;
}

std::string first_id(const nlohmann::json& record) {
    for (const char* field : kIdFields)
        if (record.contains(field) && record[field].is_string()) return record[field].get<std::string>();
    return {};
}

// The n-th rewarded-video instance of the demand group, for records that name no id of their own.
std::string instance_id(const nlohmann::json& record, int& taken) {
    // A pointer avoids copying the configuration, and each level is tested before it is entered,
    // so a record without this part simply has no id.
    const auto* list = record.contains("controllerConfig") ? &record["controllerConfig"] : nullptr;
    if (!list || !list->contains("instancesMap") || !(*list)["instancesMap"].contains("rewardedVideo")) return {};
    for (const auto& entry : (*list)["instancesMap"]["rewardedVideo"]) {
        if (entry.value("demandGroupName", "") != kDemandGroup) continue;
        // The group's first entry decides, with or without instances.
        if (!entry.contains("instances")) return {};
        const auto& instances = entry["instances"];
        // The counter is shared by all records of one report: the first record without an id takes
        // instance 0, the next takes 1. Past the end of the list the id stays empty and the
        // counter does not move.
        const int n = taken;
        if (n >= static_cast<int>(instances.size())) return {};
        ++taken;
        return instances[static_cast<size_t>(n)].get<std::string>();
    }
    return {};
}

AdsInformation parse_record(const std::string& piece, int& taken) {
    const auto parts = split(piece, "~~~");
    // The piece at 0 is not read; 1 is the name, 2 the state and 3 the JSON. For example
    // "x~~~Vungle~~~1~~~{}" gives an available Vungle record with an empty id.
    if (parts.size() < 4) throw std::runtime_error("a record has " + std::to_string(parts.size()) + " pieces");
    // A state that is not a number becomes -1, so the record counts as unavailable; only 1 means
    // available.
    const int state = culture::parse_int(parts[2]).value_or(-1);
    const auto json = nlohmann::json::parse(parts[3]);
    std::string id = first_id(json);
    if (blank(id)) id = instance_id(json, taken);
    return {.Mediation = network_of(parts[1]), .Name = parts[1], .Available = state == 1, .Id = id, .Detail = parts[3]};
}
}  // namespace

std::string_view MemberName(MediationAdsNetwork network) {
    static constexpr std::array<std::string_view, 6> kNames = {"IronSource", "Reefline", "Facebook",
                                                               "Enginecast", "Vungle",   "Other"};
    // Indexed by the enum's value, so the names must stay in the enum's order.
    return kNames[static_cast<size_t>(network)];
}

std::string AdsInformation::ToString() const {
    return Name + ";" + (Available ? "True" : "False") + ";" + Id + ";" + std::string(MemberName(Mediation));
}

std::optional<std::string> MediationInfo::GetAdsInformationString() {
    if (!bridge) return std::nullopt;
    try {
        return bridge();
    } catch (const std::exception& e) {
        log::error("MediationInfo: {}", e.what());
        return std::nullopt;
    }
}

std::optional<std::vector<AdsInformation>> MediationInfo::GetAdsInformation() {
    const auto text = GetAdsInformationString();
    if (!text || text->empty()) return std::nullopt;
    std::vector<AdsInformation> records;
    int taken = 0;
    for (const std::string& piece : split(*text, "$$$")) {
        // The try sits inside the loop so that one bad record does not end the reading of the
        // rest.
        try {
            records.push_back(parse_record(piece, taken));
        } catch (const std::exception& e) {
            log::error("GetAdsInformation: {}", e.what());
        }
    }
    return records;
}

// Returns the first available record in the order of the report, and no value when there is no
// report or nothing in it is available.
std::optional<AdsInformation> MediationInfo::GetAvailableAdsInformation() {
    const auto records = GetAdsInformation();
    if (!records) return std::nullopt;
    for (const auto& record : *records)
        if (record.Available) return record;
    return std::nullopt;
}

}  // namespace gb::WrenlySDK
