#pragma once
// The island panel of a level played as an island mini game.

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class UIYourIslandInGame : public Component {
public:
    // After timeDelay seconds, shows the mini game's hint when it is due.
    // TODO: island fills this in.
    Routine IEInit(float timeDelay) { co_await seconds(timeDelay); }
    // Hides the mini game's hint hand.
    // TODO: filled in by its owner (the island).
    void OffHand() {}
};

}  // namespace gb
