#pragma once
// The behaviour on a vine plant's visual.

#include "platform/core/component.h"

namespace gb {

class ConvolveBall : public Component {
public:
    // TODO: level play fills these in (the opening animation, then idling; removing the overlay).
    void Open() {}
    void DestroyThis() {}
};

}  // namespace gb
