#pragma once
// The monetization hub, present in every scene: analytics events and the player type.

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"

namespace gb {

class HX_Interface : public Component {
public:
    // TODO: the shop branch fills this in.
    static inline Ref<HX_Interface> Current;

    // An event without parameters for the analytics service.
    // TODO: the shop branch fills this in (the social network's app-event log too).
    void LogEvtString(std::string_view str) { Services::analytics().log_event(std::string(str)); }

    // Stores the reward id and asks for a rewarded video; one that does not complete grants nothing.
    // TODO: the shop branch fills this in.
    void ShowVideoAd(int id) { RewardId = id; }
    int RewardId = 0;

    // The analytics level event; nothing while analytics is inactive.
    // TODO: the shop branch fills this in.
    void LogEvtLevel(int level) { LogEvtString("level_" + std::to_string(level)); }

    // The player type saved under "IsTypeUser" (1 when missing); a write stores 1 whatever it is given.
    // TODO: the shop branch fills this in.
    static int IsTypeUser() { return Prefs::get_int("IsTypeUser", 1); }
    static void IsTypeUser(int) { Prefs::set_int("IsTypeUser", 1); }
    // True when the promoted game was opened from this game already, or none is configured.
    // TODO: the shop branch fills this in.
    static bool CheckDownloadedGame() { return true; }
};

}  // namespace gb
