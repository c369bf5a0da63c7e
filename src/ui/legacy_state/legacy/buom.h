#pragma once
// A drifting decoration: it moves right at its own speed, bobbing on a sine, and comes back in at the left edge
// at a new height with new speeds once it has passed x = 500.

#include "platform/core/component.h"

namespace gb {

class buom : public Component {
public:
    float agle = 0;    // radians along the bob
    float speedy = 0;  // radians a step
    float speedx = 0;  // units a step

protected:
    void start() override;
    void fixed_update() override;

private:
    void draw_speeds();
};

}  // namespace gb
