#pragma once
// A shooter slot: the bubble it holds.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Grid : public Component {
public:
    // TODO: level play fills this in.
    Ref<Object> busy;
    // TODO: level play fills these in.
    static inline bool waitForAnim = false;  // the launch clears it, a failed launch sets it again
    bool isMoveBoxCapapult = false;          // the slot is moving
    // TODO: level-flow fills this in: with no moves left the slot gives up its bubble.
    void SubLimitBall() {}
};

}  // namespace gb
