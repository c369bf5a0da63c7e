#pragma once
// A dark cloud's look, on its visual: it switches between on and off once a turn. The switch changes the look only.

#include <string>

#include "platform/core/component.h"

namespace gb {

class SkeletonAnimation;
struct SkeletonEvent;

class darkcloud : public Component {
public:
    bool Bigcloud = false;
    bool stateOn = true;
    std::string Idle_off = "Idle_off", Idle_off_big = "Idle_off_big", Idle_on = "Idle_on", Idle_on_big = "Idle_on_big",
                Force = "Force", Force_big = "Force_big", Force_off = "Force_off", Force_off_big = "Force_off_big";
    Ref<SkeletonAnimation> skeletonAnimation;

    void changeState();
    // The idle of the state it is in, looping.
    void Idle();

protected:
    void start() override;

private:
    void OnEvent(const SkeletonEvent& event);
    void Play(const std::string& name, bool loop);
};

}  // namespace gb
