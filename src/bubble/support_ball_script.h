#pragma once
// The fall companion beside `ball`: when a falling bubble reaches the catch area it charges the partner meter of
// its colour, is handed to the score keeper as a drop and shows its fall effect.

#include "bubble/ball.h"
#include "bubble/data.h"

namespace gb {

class SupportBallScript : public Component, public BallInitListener, public BallFallListener, public ContactListener {
public:
    static constexpr float kMeterShare = 0.2f;  // of the level's item value, per caught bubble

    data ball_data;         // a copy of the bubble's kind record
    float time = 1.2f;      // seconds from the catch to the fall effect, for kinds without a pop effect
    bool isCaught = false;  // a bubble falling through both catch triggers is paid once

    void Init() override;
    void DestroyBall(float _time) override { time = _time; }
    void endBall();

protected:
    void on_trigger_enter(const Contact& contact) override;

private:
    // The partner meter, the drop award and the death event; false when nothing is to be done.
    void caught(ball& b, bool chargeInTutorial);
};

}  // namespace gb
