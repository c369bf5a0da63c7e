#pragma once
// The dark square overlay that dims the board while a Poseidon bubble is made.

#include "platform/core/component.h"

namespace gb {

class SquareScript : public Component {
public:
    // Hides the overlay.
    // TODO: filled in by its owner (its fade-out).
    virtual void Disable() { object().set_active(false); }
};

}  // namespace gb
