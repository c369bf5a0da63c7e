#pragma once
// The booster bar of a level.

#include "platform/core/component.h"

namespace gb {

class bottombar : public Component {
public:
    // Refreshes the count texts from the booster inventory.
    // TODO: boosters fills this in.
    void SetTextBooster() {}
    // Lays the bar out for the level's boosters.
    // TODO: boosters fills this in.
    void resizebottombar() {}
    // Shows or hides the in-use highlight of a booster (9 rainbow, 10 dragon, by BoostType).
    // TODO: filled in by its owner.
    virtual void ActiveEffectUseBooster(int id, bool on) { (void)id, (void)on; }
};

}  // namespace gb
