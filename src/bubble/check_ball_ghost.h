#pragma once
// The ghost behaviour beside `ball` on kinds 118 to 129: a dark ghost (isOn false) lets shots pass and never joins a
// group, a light one stops them. After every shot on a board with ghosts each one turns. The bubble's box collider,
// which a flying shot meets, is on exactly while the ghost is light.

#include "bubble/ball_color.h"
#include "platform/core/bus.h"
#include "platform/core/component.h"

namespace gb {

class ball;

class CheckBallGhost : public Component {
public:
    bool isOn = true;  // light
    Ref<ball> ballscripts;

    // The notification "changeSttGhost": the turn, 0.1 s later.
    void changeSttGhost(const Notification& n);
    void ChangeStt();
    // isOn, and the box collider with it.
    void SetLight(bool light);
    void ChangeBallLight(BallColor color);
    void ChangeDarkBall(BallColor color);
    Routine IEChaneSTTGhost(float _time);

protected:
    void awake() override;
};

}  // namespace gb
