#pragma once
// Fog or cloud that drifts left across the screen and comes round again from the right. Speeds are design pixels
// a second; positions are the anchored x of its rectangle.

#include "platform/core/component.h"

namespace gb {

class ScrollingFog : public Component {
public:
    float speed = 0;
    float timeFactor = 1;
    float outScreenx = 746;  // past -outScreenx it is off the screen
    float offsetX = 784;     // where it comes back in

    // One frame's move of an anchored x by `seconds`.
    float Step(float x, float seconds) const;

protected:
    void update() override;
};

}  // namespace gb
