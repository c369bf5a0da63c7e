#pragma once
// The level controller: what the booster inventory applies through it.

#include <array>
#include <vector>

#include <map>

#include "bubble/ball_color.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class ball;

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

    // What the bubbles read and write of the level controller.
    // TODO: the level-play branch fills these in.
    static inline bool StopControl = false;  // true forbids a release
    float under_amount = -3;                 // the lowest release height
    bool yellowBall = false;                 // the loaded bubble makes a split shot
    bool ballInHand = false;                 // a shooter bubble is loaded
    bool nextShoot = true;                   // the previous shot has been resolved
    std::array<float, 4> itemfree{};         // partner-meter charges: 0 red, 1 green, 2 blue, 3 yellow
    float bottomBorder = -6;
    Ref<ball> ballCurrent;               // the last bubble that stopped
    std::vector<Ref<Object>> animTable;  // the bubbles one hit ripple moves

    // TODO: the level-play branch fills these in.
    void ChangeLimitCount(int count);  // adds to the remaining moves, never below 0
    void addtofullitem(int id) { (void)id; }
    void FunctionTurnOnBlackSquare() {}
    // The hand-off after a shot has snapped into the board.
    void CheckBall(ball& shot) { (void)shot; }
    // Every board bubble (layer 9) rebuilds its neighbour list.
    void connectNearBallsGlobal();
    // The drop pass, after _time seconds.
    void DestroyAloneBall(float _time, bool _isCountDown) { (void)_time, (void)_isCountDown; }
    // Called by name after a shot: the switching obstacles and the masks turn.
    void delaymalball() {}
    void delaymaskball() {}
    // On levels above 360, every cannon on the board and in view turns to a free cell.
    void canonball();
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
