#pragma once
// The walking boss's skeleton: his entrance once, then the looped hop; every timeline event goes to the boss.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class BossMoveOnMap;

class AnimationBossMove : public SetupAnimationCanvas {
public:
    std::string start, move;  // animations
    std::string eventEndStart, eventPlaySmileAudio, eventPlayJumpAudio;
    Ref<BossMoveOnMap> parent;

    void Event(const SkeletonEvent& event) override;
    virtual void SetStart();
    virtual void SetMove();
};

}  // namespace gb
