#pragma once
// The daily challenge's out-of-bubbles offer: 5 or 12 more bubbles for store items 32 and 33. Closing it goes on
// to the level's game-over sequence, which in the challenge offers the replay.

#include "platform/core/component.h"
#include "ui/forms/form_base.h"

namespace gb {

class UINotHaveBall : public FormBase {
public:
    static constexpr int kItemFiveBalls = 32, kItemTwelveBalls = 33;
    static constexpr int kFewBalls = 5, kManyBalls = 12;
    static constexpr float kEffectScale = 2;
    static constexpr float kEffectY = -220;
    static constexpr float kRearmSeconds = 1;

    const char* objEffectBalls = nullptr;  // the template of the flying "+N"
    bool isBuy5Ball = false;

    // Opened by the level when the challenge runs out of bubbles.
    virtual void Init();
    // Item 32 or 33 bought.
    virtual void PurchaseSuccessful();
    virtual void _CloseClick();
    virtual void _Buy5BallClick();
    virtual void _Buy12BallClick();
    void AddBall(int number);
    void GoOutFast();

private:
    void Buy(bool five);
};

}  // namespace gb
