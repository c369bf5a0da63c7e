#pragma once
// Reads the advert networks' diagnostic text from a platform-side plug-in and parses it into records. No platform
// here carries the plug-in, so the text is none unless one is given through bridge.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gb::WrenlySDK {

enum class MediationAdsNetwork { IronSource = 0, Reefline = 1, Facebook = 2, Enginecast = 3, Vungle = 4, Other = 5 };
std::string_view MemberName(MediationAdsNetwork network);

struct AdsInformation {
    MediationAdsNetwork Mediation = MediationAdsNetwork::Other;
    std::string Name;
    bool Available = false;
    std::string Id;
    std::string Detail;  // the record's JSON as it came

    // Name;Available;Id;Mediation
    std::string ToString() const;
};

class MediationInfo {
public:
    static constexpr const char* kPluginClass = "wrenly.mediationinfo.AdsInformation";
    static constexpr const char* kPluginMethod = "GetAdsInformation";

    // The plug-in's static method; empty where the platform has none. It may throw.
    static inline std::function<std::optional<std::string>()> bridge;

    static std::optional<std::string> GetAdsInformationString();
    // Records of "$$$"-separated pieces, each "~~~"-separated: number, name, state, JSON. A bad record is skipped.
    static std::optional<std::vector<AdsInformation>> GetAdsInformation();
    static std::optional<AdsInformation> GetAvailableAdsInformation();
};

}  // namespace gb::WrenlySDK
