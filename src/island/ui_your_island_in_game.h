#pragma once
// The hint of a level played as an island mini game: a hand on the mode's booster, shown two seconds after the
// board is built, until the player first uses a booster. The rainbow mode shoots rainbows by itself and has none.

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class UIYourIslandInGame : public Component {
public:
    Ref<Object> objHand;

    virtual Routine IEInit(float timeDelay);
    virtual void OffHand();
    bool CheckOn() const;
    void OnHand();
};

// Marks the rainbow mode's level objects; it has no behaviour of its own.
class RainbowMiniGame : public Component {};

}  // namespace gb
