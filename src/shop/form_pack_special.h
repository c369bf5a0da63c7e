#pragma once
// The special spend-pack offer.

#include "platform/core/component.h"

namespace gb {

class FormPackSpecial : public Component {
public:
    // Opens the pending offer when one is due; false when it opened none.
    // TODO: the shop branch fills this in.
    bool Init() { return false; }
};

}  // namespace gb
