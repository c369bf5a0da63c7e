#pragma once
// A next-bubble colour check kept from development; no scene places it. Test logs the plain colours still on the
// board; RandomBallColor draws one of them by the level's colour weights, as the shooter does.

#include <utility>
#include <vector>

#include "bubble/ball_color.h"
#include "platform/core/component.h"

namespace gb {

class TestNewBall : public Component {
public:
    void Test();
    // BallColor::random when the board holds no plain colour, or there is no board.
    BallColor RandomBallColor();

    // The draw itself: among the colours left, by their weights; the first colour left when none of them weighs.
    static BallColor RandomBallColor(const std::vector<BallColor>& rest,
                                     const std::vector<std::pair<BallColor, int>>& weights);

private:
    static std::vector<BallColor> colours_left();
};

}  // namespace gb
