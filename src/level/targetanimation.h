#pragma once
// The rescued target a target bubble's visual shows.

#include "platform/core/component.h"

namespace gb {

class targetanimation : public Component {
public:
    // TODO: level play fills this in.
    int idType = 0;
};

}  // namespace gb
