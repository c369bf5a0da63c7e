#pragma once
// A dice bubble's roll.

#include "platform/core/component.h"

namespace gb {

class BallDice : public Component {
public:
    // TODO: level play fills this in.
    void ChangeColor() {}
};

}  // namespace gb
