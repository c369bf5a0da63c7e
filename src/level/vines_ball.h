#pragma once
// The behaviour on the visual of a bubble wrapped in vines.

#include "platform/core/component.h"

namespace gb {

class VinesBall : public Component {
public:
    // TODO: level play fills these in (the opening animation, then idling; the removal effect).
    void Open() {}
    void DestroyThis() {}
};

}  // namespace gb
