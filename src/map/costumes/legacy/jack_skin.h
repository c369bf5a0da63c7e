#pragma once
// The hero dressed by the season rather than by the player's choice: the festive skin while the saved "Noel" is
// above 0.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class JackSkin : public SetupAnimationCanvas {
public:
    std::string normalSkin, noelSkin;

    virtual void SetJackSkin();
    void SetNormalSkin();
    void SetNoelSkin();
};

}  // namespace gb
