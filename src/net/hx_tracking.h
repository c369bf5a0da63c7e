#pragma once
// Named events for the analytics and attribution services, and the advert-view milestones over the app's life
// ("ShowInterCount", "ShowRVCount"): interstitials 3, 5 and 10, rewarded videos 1, 3 and 5, each sent once.

#include <string_view>

namespace gb {

class HX_Tracking {
public:
    static constexpr std::string_view kInterCount = "ShowInterCount";
    static constexpr std::string_view kRewardCount = "ShowRVCount";

    // The analytics event only while the analytics service is ready; the attribution event "af_" + name always.
    static void LogEvent(std::string_view eventName);
    // An interstitial was shown.
    static void LogInter();
    // A rewarded video was shown.
    static void LogReward();
};

}  // namespace gb
