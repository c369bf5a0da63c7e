#pragma once
// An interface skeleton that starts its animation a while after the scene starts, from a fresh pose.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class AutoRunAnimationSkeleton : public SetupAnimationCanvas {
public:
    std::string Anim;
    bool isLoop = true;
    float timeDelay = 0;  // seconds after the start step

    void SetAnim();

protected:
    void start() override;
};

}  // namespace gb
