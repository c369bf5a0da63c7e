#pragma once
// The level controller: what the booster inventory applies through it.

#include <map>

#include "bubble/ball_color.h"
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
    // The colours in play, keyed 0, 1, ... in the order met on the board.
    static inline std::map<int, BallColor> colorsDict;
    bool firstball = true;   // the next shooter bubble is the level's first
    int maxRow = 0;          // the lowest row that holds a bubble
    bool mapmoving = false;  // the board is moving to the game-over line

    // TODO: the level-play branch fills these in.
    void fullholo(int id) { (void)id; }
    void add10ball() {}
    void showThreeball() {}
    void showmoreway() {}
    void lockdevil() {}
    void lockdead() {}
    void locksubholo() {}
    void EnableEffectCatapult() {}
    // Rebuilds every board bubble's list of neighbours.
    void connectNearBallsGlobal() {}
};

}  // namespace gb
