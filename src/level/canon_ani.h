#pragma once
// The overlay of a cannon bubble, its first child: turns towards the cell it fires into, fires, and switches on and
// off by its skeleton's timeline events ("shooting" fires the bubble, "shooted" ends the shot).

#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/core/component.h"

namespace gb {

struct SkeletonEvent;

class canon_ani : public Component {
public:
    static constexpr float kTurnDelay = 0.3f, kTurnSeconds = 0.3f;

    bool canon_fire = false;  // this cannon keeps firing
    bool fire_on = false;     // switched on
    std::string canon_off = "off", canon_on = "on", canon_boom = "boom";
    Ref<SkeletonAnimation> skeletonAnimation;

    // Turns to the angle (degrees) and fires; a cannon that is off only switches on.
    void rotate_ball(float angle);
    void change();
    void OnEvent(const SkeletonEvent& event);

protected:
    void awake() override;
};

}  // namespace gb
