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
};

}  // namespace gb
