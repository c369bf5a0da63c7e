#pragma once
// The duel notice shown at ready-go in a duel level.

#include "platform/core/component.h"

namespace gb {

class UIPVPNotify : public Component {
public:
    // TODO: the social branch fills these in.
    bool isOpened = false;
    virtual void Init() {}
};

}  // namespace gb
