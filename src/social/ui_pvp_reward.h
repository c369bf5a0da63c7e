#pragma once
// The duel reward screen after a win or a give-up in a duel level.

#include "platform/core/component.h"

namespace gb {

class UIPVPReward : public Component {
public:
    // TODO: the social branch fills this in.
    virtual void Init() {}
};

}  // namespace gb
