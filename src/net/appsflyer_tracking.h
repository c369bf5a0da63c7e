#pragma once
// The attribution service's front: advert revenue, and milestone events sent with no parameters.

#include <string>
#include <string_view>

namespace gb {

class AppsflyerTracking {
public:
    static constexpr std::string_view kMediationLabelSetting = "adverts.mediation_label";
    static constexpr int kMediationCode = 3;  // the service's code for the mediation service's impressions
    static constexpr int kOtherCode = 1;      // and for the second network's
    static constexpr std::string_view kSessionKey = "SessionStartCount";

    // The label the advert adapter passes for the mediation service's impressions.
    static std::string MediationLabel();
    // label tells who sold the impression: the mediation service's label (a setting), or the second network's.
    static void LogAdRevenue(const std::string& network, const std::string& label, double revenue,
                             const std::string& currency, const std::string& format);
    // "af_pass_level_" + level, for levels 1, 5, 10, 20, 30, 50 and 100 only.
    static void LogPassLevel(int level);
    // "af_session_start_" + count, at every call.
    static void LogSessionStart(int count);
    // Counts launches itself under "SessionStartCount" and sends at the 1st to 5th and the 10th.
    static void LogSessionStart();
    // "af_inters_" at 3, 5 and 10 interstitials; "af_rv_" at 1, 3, 5 and 10 rewarded videos.
    static void LogInter(int count);
    static void LogRewardAds(int count);
};

}  // namespace gb
