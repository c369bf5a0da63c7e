#pragma once
// A bubble on the board, in the shooter or in the air.

#include "data/boost_type.h"
#include "platform/core/component.h"

namespace gb {

class ball : public Component {
public:
    // Turns the loaded bubble into a partner item, rainbow or dragon bubble.
    // TODO: the bubble branch fills this in.
    void SetBoost(BoostType boostType) { (void)boostType; }
};

}  // namespace gb
