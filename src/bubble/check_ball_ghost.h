#pragma once
// The ghost behaviour beside `ball` on kinds 118 to 129: a dark ghost (isOn false) lets shots pass, a light one
// stops them.

#include "platform/core/component.h"

namespace gb {

class CheckBallGhost : public Component {
public:
    bool isOn = true;  // light
};

}  // namespace gb
