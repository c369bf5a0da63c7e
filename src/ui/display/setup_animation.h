#pragma once
// The bases of animated elements: SetupAnimation wraps a world skeleton (SkeletonAnimation) and
// SetupAnimationCanvas an interface one (SkeletonGraphic), each found on its own object. Both play on track 0 and
// pass the skeleton's timeline events to Event, which derived elements override.

#include <string>

#include "platform/core/component.h"

namespace gb {

class Skeleton;
class SkeletonAnimation;
class SkeletonGraphic;
struct SkeletonEvent;

class SetupAnimation : public Component {
public:
    std::string Die;       // the death animation
    std::string EventDie;  // the timeline event that ends it
    bool IsEndDie = false;

    virtual void SetFlipX(bool flip);
    virtual void SetFlipY(bool flip);
    virtual void SetSkin(const std::string& name);
    virtual void Event(const SkeletonEvent& event);
    virtual void EndDie() {}
    // Asking for the animation that already plays leaves it running.
    virtual void SetAnimation(const std::string& name, bool loop);
    virtual void SetDie();
    virtual void SetTimeScale(float scale);
    // -1 without a skeleton.
    virtual float GetTimeScale();

protected:
    void awake() override;
    void start() override;
    // The skeleton, looked up again when it was missing; nullptr when there is none.
    Skeleton* skeleton();

private:
    Ref<SkeletonAnimation> m_skeleton;
};

class SetupAnimationCanvas : public Component {
public:
    virtual void InitEvent();
    // Also becomes the skin that a reset keeps.
    virtual void SetSkin(const std::string& name);
    virtual void Event(const SkeletonEvent&) {}
    // Plays the animation unless it is the one last asked for.
    virtual void SetAnimation(const std::string& name, bool loop);
    // Starts the animation from a fresh pose, even when it already plays.
    virtual void DoResetAnimation(const std::string& name, bool loop);

protected:
    void awake() override;
    void start() override;
    Skeleton* skeleton();

private:
    Ref<SkeletonGraphic> m_graphic;
    std::string m_starting_animation, m_initial_skin;
};

}  // namespace gb
