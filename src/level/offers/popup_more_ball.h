#pragma once
// The level-start offer: a panel that slides in at ready-go with 1 to 3 moves for 100 coins or a rewarded video;
// its decline button appears after a moment and slides it out. While shown it holds the board in BlockedGame, and
// every way out hands play back.

#include <string>

#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace gb {

class TweenSet;

class PopupMoreBall : public Component {
public:
    static inline Ref<PopupMoreBall> instance;
    static constexpr int kPrice = 100;
    static constexpr int kVideoReward = 6;
    static constexpr float kOutFastSeconds = 0.1f;

    Ref<Object> objPopup;
    std::string objEffectBalls;  // the template of the flying "+N"
    bool isOut = false, isIn = false, isOutFast = false;
    int valueGift = 1;  // moves offered, 1 to 3
    Ref<Object> objNoThank;
    float timeShowNoThank = 2;
    Ref<TweenSet> tweenMoveIn, tweenMoveOut;  // "Play" on each

    void BuyBallByCoins();
    void BuyBallWatchVideo();
    void RecieveGift1Ball();
    void RecieveGift();
    void GoOutFast();
    // The ends of the slide animations.
    void MoveIn() { isIn = true; }
    void MoveOut();
    // The decline button: the slide-out whose end is MoveOut.
    void NoThanks();
    // Coins spent since the offer was shown: its coin button is dead until it shows again.
    bool CoinsSpent() const { return m_coinsSpent; }

protected:
    void awake() override { instance = *this; }
    void on_enable() override;
    void update() override;
    void on_destroy() override;

private:
    Routine IEShowNoThank();
    void Gift(float scale, glm::vec2 at, bool writeText);
    void GoneOut();
    bool m_coinsSpent = false;
};

}  // namespace gb
