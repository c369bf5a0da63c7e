#pragma once
// Objects that hide themselves: after a time each time they are shown (AutoOffSceneObject), at a timeline event of
// their interface skeleton (AutoOffSceneObjectAnimation), or when a scene event says so (SceneObjectHandler).

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class AutoOffSceneObject : public Component {
public:
    float TimeToLive = 2;  // seconds from the latest showing
    void Close();

protected:
    void on_enable() override;
};

class AutoOffSceneObjectAnimation : public SetupAnimationCanvas {
public:
    std::string anim;      // played from a fresh pose each time the object is shown
    std::string eventOff;  // the event that hides it

    void SetAnim();
    void Event(const SkeletonEvent& event) override;

protected:
    void on_enable() override;
};

class SceneObjectHandler : public Component {
public:
    void DisableWhite();
};

}  // namespace gb
