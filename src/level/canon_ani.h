#pragma once
// The overlay of a cannon bubble, its first child.

#include "platform/core/component.h"

namespace gb {

class canon_ani : public Component {
public:
    // TODO: level play fills this in (turning, and the "shooting" event).
    void rotate_ball(float angle) { (void)angle; }
};

}  // namespace gb
