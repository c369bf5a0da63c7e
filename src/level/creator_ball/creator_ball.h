#pragma once
// The board builder: cells, bubbles and the intro scroll.

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "bubble/ball_color.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class ball;

class creatorBall : public Component {
public:
    // TODO: the level-board branch fills these in.
    static inline Ref<creatorBall> Instance;
    std::vector<Ref<ball>> ballCanon;  // the cannon bubbles of the board
    // A bubble of the colour (random draws one of the level's) at the position.
    Ref<Object> createBall(glm::vec3 vec, BallColor color, bool newball, int row);
    // The partner item buttons of the level's items, and hiding them after a win.
    void createItemfree(std::array<bool, 4> lstBoosterPartner) { (void)lstBoosterPartner; }
    void HideItemFree(std::array<bool, 4> ids) { (void)ids; }
    // Moves the board so that its lowest bubble rests on the game-over line.
    void MoveLevelDown() {}

protected:
    void awake() override { Instance = this; }
};

}  // namespace gb
