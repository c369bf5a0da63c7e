#pragma once
// The lives counter of a scene: shows the life count and the countdown to the next life, and refills one life per
// TotalTimeForRestLife seconds up to VariableSystem::maxOfHeart while it runs. After time away a gap long enough for
// every missing life fills them at once; a shorter one comes off the running countdown and adds at most one life.
// Its view sets the two labels; a scene has one of these at most, or the refill would run twice.

#include "platform/core/component.h"

namespace gb {

class Text;

class DisplayVariables : public Component {
public:
    static constexpr float kSecondsPerLife = 900;

    float TotalTimeForRestLife = kSecondsPerLife;
    bool startTimer = false;
    Ref<Text> txtCountHeart;
    Ref<Text> txtTimerHeart;  // the countdown, or the full text

    // A whole period to the next life.
    void ResetTimer();

protected:
    void on_enable() override;
    void update() override;
    void on_application_pause(bool paused) override;

private:
    // Counts the time since VariableSystem::DateOfExit. False when that filled every life.
    bool PassedTime();
    void CountDown(float seconds);
    void ShowTimer();
};

}  // namespace gb
