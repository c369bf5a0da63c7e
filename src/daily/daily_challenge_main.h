#pragma once
// The daily challenge scene's controller; present only while that scene runs.

#include <vector>

#include "daily/ui_daily_challenge.h"
#include "daily/ui_not_have_ball.h"
#include "data/boost_type.h"
#include "platform/core/component.h"

namespace gb {

class DailyChallengeMain : public Component {
public:
    // TODO: daily rewards fills this in.
    static inline Ref<DailyChallengeMain> Instance;
    // TODO: daily rewards fills this in.
    Ref<UINotHaveBall> uiNotHaveBall;  // the out-of-bubbles offer
    // This play is a bought replay.
    // TODO: filled in by its owner (the daily challenge).
    bool isReplayGame = false;
    // The scene's triple-reward offer, and the end of a failed purchase of the scene's items.
    // TODO: filled in by its owner.
    Ref<UIDailyChallenge> uiDailyChallenge;
    virtual void PurchaseFailed() {}
    // The challenge's result after a win.
    // TODO: daily rewards fills this in.
    virtual void WinGame() {}
    // At ready-go: the replay's partner items are charged half way.
    // TODO: daily rewards fills this in.
    virtual void SetBoosterPartner() {}
    // Gives boosters back to the replay's own stock.
    // TODO: filled in by its owner.
    virtual void AddBooster(BoostType type, int count) {
        for (DailyBoosterReplay& entry : lstDailyBoosterReplay)
            if (entry.Type == type) return void(entry.Number += count);
        lstDailyBoosterReplay.push_back({type, count});
    }
    // The replay's own booster stock, and its reading and spending by the booster bar.
    // TODO: filled in by its owner (the daily challenge).
    struct DailyBoosterReplay {
        BoostType Type = BoostType::None;
        int Number = 0;
    };
    std::vector<DailyBoosterReplay> lstDailyBoosterReplay;
    int GetNumberBooster(BoostType type) const {
        for (const DailyBoosterReplay& entry : lstDailyBoosterReplay)
            if (entry.Type == type) return entry.Number;
        return 0;
    }
    void SpendBooster(BoostType type, int count) { AddBooster(type, -count); }
};

}  // namespace gb
