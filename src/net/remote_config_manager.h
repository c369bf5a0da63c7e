#pragma once
// The remote configuration: the cached reply, else the saved copy, else these defaults.

namespace gb {

struct DataRemote {
    int ConditionFreeUserDayActivity = 7;   // days on the login calendar before the free-user rule applies
    int ConditionFreeUserCoinSpend = 1000;  // coins spent in all before it applies
    // TODO: the remote-config branch fills these in: the pre-level popup's video coin gift and its cooldown.
    int CoinVideoRewardUIPlayLevel = 30;
    float TimeOpenVideoRewardUIPlayLevel = 15;  // minutes
};

class RemoteConfigManager {
public:
    // TODO: the remote-config branch fills this in; until then the defaults.
    static const DataRemote& Config() {
        static const DataRemote defaults;
        return defaults;
    }
};

}  // namespace gb
