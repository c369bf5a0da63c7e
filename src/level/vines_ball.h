#pragma once
// The behaviour on the visual of a bubble wrapped in vines: the vines open when they grow, idle, and leave with a
// burst of leaves when the bubble is freed.

#include <string>

#include "platform/core/component.h"

namespace gb {

class ball;
class VinesAnimation;

class VinesBall : public Component {
public:
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kEffectSeconds = 2.0f;

    Ref<ball> myParent;  // the bubble it grows on
    Ref<VinesAnimation> myAnimation;
    std::string removalEffect;  // the pooled template of the burst, empty for none

    void Open();
    // Spawns the burst, clears the bubble's freeing guard and takes the vines off the bubble.
    void DestroyThis();
    void SpawnEffect();

protected:
    void awake() override;
};

}  // namespace gb
