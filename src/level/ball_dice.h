#pragma once
// A dice bubble's roll.

#include "platform/core/component.h"

namespace gb {

class BallDice : public Component {
public:
    // TODO: the level-play branch fills this in.
    void ChangeColor() {}
};

}  // namespace gb
