#pragma once
// A mask bubble's look, on its visual: the mask lifts off its colour (on: the bubble matches its colour) or comes
// down over it (off).

#include <string>

#include "platform/core/component.h"

namespace gb {

class SkeletonAnimation;
struct SkeletonEvent;

class ballmask : public Component {
public:
    bool stateOn = false;
    std::string Mask_off = "Mask_off", Mask_on = "Mask_on", Mask_Change_On = "Mask_Change_On",
                Mask_Change_Off = "Mask_Change_Off";
    Ref<SkeletonAnimation> skeletonAnimation;

    void changeState();
    // The resting look of its state, looping.
    void Rest();

protected:
    void start() override;

private:
    void OnEvent(const SkeletonEvent& event);
    void Play(const std::string& name, bool loop);
};

}  // namespace gb
