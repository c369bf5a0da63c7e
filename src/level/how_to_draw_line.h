#pragma once
// The aim line.

#include "platform/core/component.h"

namespace gb {

class HowToDrawLine : public Component {
public:
    // TODO: level play fills these in.
    static inline Ref<HowToDrawLine> Instance;
    bool multi_ball = false;  // the split shot is on
    // TODO: level-flow fills this in: the aim line of the next shot.
    void InitialShoot() {}
};

}  // namespace gb
