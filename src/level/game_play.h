#pragma once
// The level scene's state holder; empty outside the level and daily-challenge scenes.

#include "platform/core/component.h"

namespace gb {

class bottombar;

class GamePlay : public Component {
public:
    // TODO: the level-play branch fills this in.
    static inline Ref<GamePlay> Instance;
    Ref<bottombar> bottombarScr;  // the booster bar; may be absent
    bool isMiniGameYourIsland = false;
};

}  // namespace gb
