#pragma once
// The daily challenge scene's controller; present only while that scene runs.

#include "daily/ui_daily_challenge.h"
#include "daily/ui_not_have_ball.h"
#include "platform/core/component.h"

namespace gb {

class DailyChallengeMain : public Component {
public:
    // TODO: daily rewards fills this in.
    static inline Ref<DailyChallengeMain> Instance;
    // TODO: daily rewards fills this in.
    Ref<UINotHaveBall> uiNotHaveBall;  // the out-of-bubbles offer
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
};

}  // namespace gb
