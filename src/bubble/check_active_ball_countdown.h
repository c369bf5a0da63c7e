#pragma once
// The countdown behaviour beside `ball` on kinds 109 to 117: armed once it enters the trigger "collActiveBallCD",
// it steps its visual one number down per tick and, past 109, explodes and empties the four partner meters.

#include "bubble/ball.h"

namespace gb {

class CheckActiveBallCountdown : public Component, public ContactListener {
public:
    Ref<ball> ballscripts;
    bool isInsBall116 = false, isInsBall115 = false, isInsBall114 = false, isInsBall113 = false;
    bool isInsBall112 = false, isInsBall111 = false, isInsBall110 = false, isInsBall109 = false;

    // One tick.
    void Change();
    // 0.05 s later, the contact reactions of its bubble.
    Routine CheckNearest();

protected:
    void awake() override;
    void on_trigger_enter(const Contact& contact) override;
};

}  // namespace gb
