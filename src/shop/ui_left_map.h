#pragma once
// The left column of the map: lives bar, timed pack, race and VIP buttons.

#include "platform/core/component.h"

namespace gb {

class UILeftMap : public Component {
public:
    // TODO: shop fills these in.
    void InitPack() {}
    void InitRaceTournamentOnMap() {}
    void CloseSubcription() {}
};

}  // namespace gb
