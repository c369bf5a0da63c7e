#pragma once
// A probe for a skeleton's sound cue: it notes in the debug log each time the animation raises "sound_1", which
// shows when a cue fires while an animation is being timed. It plays nothing.

#include "platform/core/component.h"

namespace gb {

class SkeletonAnimation;
struct SkeletonEvent;

class SoundEvent : public Component {
public:
    Ref<SkeletonAnimation> skeleton;

protected:
    void start() override;

private:
    void HandleEvent(const SkeletonEvent& e);
};

}  // namespace gb
