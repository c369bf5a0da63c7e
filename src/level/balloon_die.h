#pragma once
// The burst of a balloon: the balloon's colour as a skin, and back to the pool when its die event arrives.

#include <string>

#include "bubble/ball_color.h"
#include "ui/display/setup_animation.h"

namespace gb {

class BalloonDie : public SetupAnimation {
public:
    std::string skinBlue = "blue", skinGreen = "green", skinRed = "red", skinYellow = "yellow", skinPink = "pink",
                skinViolet = "violet";
    std::string dieAnimation = "die";
    BallColor color = BallColor::random;

    void Init(BallColor kind);
    // Kinds outside the balloons (134 to 139) keep the skin.
    void SetBallSkin();
    void EndDie() override;
    void DestroyThis();
};

}  // namespace gb
