#pragma once
// The cannon character's animation names, and its skeleton.

#include <string>

#include "platform/anim/skeleton_animation.h"

namespace gb {

// TODO: level play fills this in.
struct Tom {
    std::string idleNormal = "idle", idleNormalLeft = "idle_left", idleNormalRight = "idle_right";
    std::string idleWorry = "idle_worry", idleWorryLeft = "idle_worry_left", idleWorryRight = "idle_worry_right";
    std::string putBallNormal = "put", putBallNormalLeft = "put_left", putBallNormalRight = "put_right";
    std::string putBallWorry = "put_worry", putBallWorryLeft = "put_worry_left", putBallWorryRight = "put_worry_right";
    Ref<SkeletonAnimation> skeletonAnimation;  // may be absent
};

}  // namespace gb
