#pragma once
// The remote configuration: the cached reply, else the saved copy, else these defaults.

#include <string>

namespace gb {

struct DataRemote {
    int ConditionFreeUserDayActivity = 7;   // days on the login calendar before the free-user rule applies
    int ConditionFreeUserCoinSpend = 1000;  // coins spent in all before it applies
    // TODO: remote config fills these in: the pre-level popup's video coin gift and its cooldown.
    int CoinVideoRewardUIPlayLevel = 30;
    float TimeOpenVideoRewardUIPlayLevel = 15;  // minutes
    float Version = 1.4f;                       // the newest app version
    int CountInforUpdate = 0;                   // lines of the update prompt
    std::string TextInforUpdate1 = "Improve performance";
    std::string TextInforUpdate2 = "Improve graphics";
    std::string TextInforUpdate3 = "Fix bugs";
    // TODO: the remote-config branch fills these in (the screens after a won level).
    int levelShowRateFirst = 5;          // highest level of the first rating request
    int ShowRateStep = 0;                // wins between later requests
    bool TurnOnFreePack = false;         // the spend pack after level 23
    int Push_LevelStartShow = 24;        // level of the first cross-promotion popup
    int Push_indexShow = 10;             // wins between later ones
    bool ShowVideoAdsStartGame = false;  // the level-start offer from level 23
    // TODO: filled in by its owner (remote config).
    bool ShowVideoAdsEndGame = true;  // the video button of the extra-moves offer
};

class RemoteConfigManager {
public:
    // TODO: remote config fills this in; until then the defaults.
    static const DataRemote& Config() {
        static const DataRemote defaults;
        return defaults;
    }
};

}  // namespace gb
