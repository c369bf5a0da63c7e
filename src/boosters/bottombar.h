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
    // Shows or hides the in-use highlight of a bar booster (9 rainbow, 10 dragon).
    // TODO: filled in by its owner (the booster bar).
    void ActiveEffectUseBooster(int type, bool state) { (void)type, (void)state; }
};

}  // namespace gb
