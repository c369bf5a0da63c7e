#pragma once
// The timed pack offer with its countdown.

#include "data/pack.h"
#include "platform/core/component.h"

namespace gb {

class UIPack : public Component {
public:
    // TODO: the shop branch fills these in.
    void Init(PACK type, int time) { (void)type, (void)time; }
    void ResetCountDownTimePack() {}
};

}  // namespace gb
