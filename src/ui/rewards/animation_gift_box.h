#pragma once
// The gift box of the pre-level popup and of the level-won gift screen: a closed box that waits, then one opening.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class AnimationGiftBox : public SetupAnimationCanvas {
public:
    std::string animIdle, animOpened;  // empty: that step does nothing

    // Loops the waiting box.
    virtual void SetIdle();
    // Opens the box once.
    virtual void SetOpened();
};

}  // namespace gb
