#pragma once
// The map's race offer.

#include "platform/core/component.h"

namespace gb {

class UIRequestRaceTournament : public Component {
public:
    // Opens the offer for the race that the coming level begins; closing it reopens the pre-level popup.
    // TODO: social fills this in.
    virtual void Init() {}
};

}  // namespace gb
