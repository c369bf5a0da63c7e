#pragma once
// The swap control: a press within its radius of the next bubble's slot swaps the loaded bubble.

#include "platform/core/component.h"

namespace gb {

class SwapPress : public Component {
public:
    static constexpr float kRadius = 0.6f;  // world units
    float radius = kRadius;

protected:
    void update() override;
};

}  // namespace gb
