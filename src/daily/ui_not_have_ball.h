#pragma once
// The daily challenge's out-of-bubbles offer.

#include "platform/core/component.h"

namespace gb {

class UINotHaveBall : public Component {
public:
    // TODO: the daily-rewards branch fills this in.
    void Init() {}
    // The extra bubbles bought.
    // TODO: filled in by its owner.
    virtual void PurchaseSuccessful() {}
};

}  // namespace gb
