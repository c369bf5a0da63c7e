#pragma once
// A bubble on the board, in the shooter or in the air.

#include "data/boost_type.h"
#include "platform/core/component.h"

namespace gb {

class ball : public Component {
public:
    // TODO: the bubble-kinds branch fills these in.
    bool setTarget = false;  // in flight toward its target
    bool newBall = false;    // the loaded shooter bubble, or a shot not yet settled

    // Turns the loaded bubble into a partner item, rainbow or dragon bubble.
    // TODO: the bubble branch fills this in.
    void SetBoost(BoostType boostType) { (void)boostType; }
    // TODO: the bubble-kinds branch fills these in.
    // The match check after a snap: pops a group of three or more, else ends the turn.
    void checkNearestColor(bool isChecked) { (void)isChecked; }
    // Falls off the board; a freed target counts as rescued.
    void StartFall(bool soundlimit, float time_explore) { (void)soundlimit, (void)time_explore; }
    // A bonus bubble after a win: spends one move and falls 0.2 s later.
    void pushballUP() {}
    // A cannon bubble fires its bubble (its overlay's "shooting" event).
    void Shootingball() {}
    // A cannon bubble turns to a free cell and fires into it.
    void canon_shoot() {}
    // Rebuilds the list of touching board bubbles.
    void connectNearBalls() {}
    bool Destroyed() const { return destroyed; }
    void set_Destroyed(bool value) { destroyed = value; }
    // The pop of one bubble.
    void growUp(bool limitsound, bool limitpop, int limittime, int scaletext, bool _isDestroy, bool _isBalloon) {
        (void)limitsound, (void)limitpop, (void)limittime, (void)scaletext, (void)_isDestroy, (void)_isBalloon;
    }

private:
    bool destroyed = false;
};

}  // namespace gb
