#pragma once
// Fills the image on its object up to fillAmountMax at `speed` a second, stepped with physics, then drops it to
// fillAmountMin: a bar that charges once each time Auto is called.

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class AutoFillAmount : public Component {
public:
    float timeDelay = 0, timeRate = 2;  // kept for the scenes that set them; the fill does not wait on them
    float speed = 1;
    float fillAmountMax = 1, fillAmountMin = 0;
    float fillAmountCurrent = 0;
    float timeDelayCurrent = 0;

    void Auto();

protected:
    void awake() override;

private:
    Routine IEFill();
    void show(float amount);
};

}  // namespace gb
