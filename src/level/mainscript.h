#pragma once
// The level controller: what the booster inventory applies through it.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class mainscript : public Component {
public:
    // TODO: the level-play branch fills this in.
    static inline Ref<mainscript> Instance;
    Ref<Object> boxCatapult;  // the loaded shooter slot, carrying a Grid
    bool isUsingDragonball = false;
    bool touch = false;  // the booster shop is open over the board
    // TODO: the level-play branch fills these in: the stars (0 to 3) and score of the level just played.
    int stars = 0;
    int score = 0;

    // TODO: the level-play branch fills these in.
    void fullholo(int id) { (void)id; }
    void add10ball() {}
    void showThreeball() {}
    void showmoreway() {}
    void lockdevil() {}
    void lockdead() {}
    void locksubholo() {}
    void EnableEffectCatapult() {}
};

}  // namespace gb
