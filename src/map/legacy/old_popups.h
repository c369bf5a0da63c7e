#pragma once
// Popups of the older map: the level popup with its saved stars and its sign-in state, and the badges that tell
// of unclaimed achievements, gifts, wheel spins and daily tasks.

#include <vector>

#include "platform/core/component.h"

namespace gb {

class PopupPlay : public Component {
public:
    static constexpr const char* kOpenLevelKey = "OpenLevel";

    std::vector<Ref<Object>> lstStar;  // three
    Ref<Object> Objconnected, ObjnotConnect, ObjhaveFriends, ObjnotHaveFr, leaderboardGrid, lbPrefabs;
    std::vector<Ref<Object>> entries;
    int num_entry = 0, levelSelect = 0;

    void GetRankFriends() {}

protected:
    void on_enable() override;
};

class Notify : public Component {
public:
    Ref<Object> AchiGrid, notifyAchi, notifyGift, notifyLucky, objNotify;

protected:
    void start() override;

private:
    bool AnyAchievementDone() const;
    static bool AnyTaskToClaim();
};

}  // namespace gb
