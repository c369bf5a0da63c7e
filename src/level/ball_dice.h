#pragma once
// A dice bubble's roll after a shot beside it made no match: it spins, takes a new colour among those still on the
// board (by the level's colour weights, never its own), and is matched again in its new colour.

#include "bubble/ball_color.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class ball;
class DiceBallAnimation;

class BallDice : public Component {
public:
    static constexpr float kSpinSeconds = 0.3f;   // from the roll to the new face
    static constexpr float kMatchSeconds = 0.5f;  // from the new face to its match

    Ref<ball> ballScript;  // the dice's own bubble
    BallColor newColor = BallColor::random;
    Ref<DiceBallAnimation> myAnimation;

    void ChangeColor();
    // The rolled colour: a plain colour on the board other than its own; random when the board has none.
    BallColor RandomBallColor();
    void SpawnNewBallColor();
    void CreateNewBall(BallColor kind);
    // The plain colour of a dice kind (140 blue ... 145 violet), random for any other kind.
    static BallColor CheckColorExist(BallColor dice);
    // The dice kind that shows a plain colour, random for any other value.
    static BallColor DiceOf(BallColor colour);

protected:
    void awake() override;

private:
    Routine IEMatchAgain();
};

}  // namespace gb
