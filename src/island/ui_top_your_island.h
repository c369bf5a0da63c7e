#pragma once
// The island's top bar: the player's stars and coins, written only when they change.

#include "platform/core/component.h"

namespace gb {

class Text;

class UITopYourIsland : public Component {
public:
    Ref<Text> txtStar, txtGold;
    int star = -1, gold = -1;

protected:
    void update() override;
};

}  // namespace gb
