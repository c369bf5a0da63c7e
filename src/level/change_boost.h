#pragma once
// The swap's tap target on the object "Change" beside the next bubble: a press within its radius asks the level
// controller for a swap, which decides whether one may happen.

#include "platform/core/component.h"

namespace gb {

class ChangeBoost : public Component {
public:
    static constexpr float kRadius = 0.6f;  // world units
    float radius = kRadius;

    // The press: only on the object named "Change", while Playing and no tutorial text table shows.
    void OnPress();

protected:
    void update() override;
};

}  // namespace gb
