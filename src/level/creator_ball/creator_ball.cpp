#include "level/creator_ball/creator_ball.h"

#include "bubble/ball.h"

namespace gb {

// TODO: the level-board branch fills this in (kind record, looks, colliders, colour draw).
Ref<Object> creatorBall::createBall(glm::vec3 vec, BallColor color, bool newball, int row) {
    (void)color, (void)row;
    Object& bubble = Object::create("ball");
    bubble.set_position(vec);
    bubble.add<ball>().newBall = newball;
    return bubble;
}

}  // namespace gb
