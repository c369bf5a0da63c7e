#pragma once
// The map's duel offer.

#include "platform/core/component.h"

namespace gb {

class UIPlayerVersusPlayer : public Component {
public:
    // Opens the offer; accepting or closing it reopens the pre-level popup.
    // TODO: social fills this in.
    virtual void Init() {}
};

}  // namespace gb
