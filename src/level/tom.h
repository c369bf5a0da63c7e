#pragma once
// The cannon character's animation names, and its skeleton.

#include <string>

#include "platform/anim/skeleton_animation.h"

namespace gb {

struct Tom {
    std::string idleNormal = "idleNormal", idleNormalLeft = "idleNormalLeft", idleNormalRight = "idleNormalRight";
    std::string idleWorry = "idleWorry", idleWorryLeft = "idleWorryLeft", idleWorryRight = "idleWorryRight";
    std::string putBallNormal = "putBallNormal", putBallNormalLeft = "putBallNormalLeft",
                putBallNormalRight = "putBallNormalRight";
    std::string putBallWorry = "putBallWorry", putBallWorryLeft = "putBallWorryLeft",
                putBallWorryRight = "putBallWorryRight";
    std::string aniMeowWin = "aniMeowWin", aniMeowLose = "aniMeowLose";
    Ref<SkeletonAnimation> skeletonAnimation;  // may be absent

    // Loops or plays an animation on track 0; nothing without a skeleton.
    void Play(const std::string& name, bool loop) const {
        if (skeletonAnimation) skeletonAnimation->skeleton().set_animation(0, name, loop);
    }
};

}  // namespace gb
