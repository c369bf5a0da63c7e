#include "level/mainscript.h"

#include <algorithm>

#include "bubble/ball.h"
#include "data/variable_system.h"
#include "level/creator_ball/creator_ball.h"
#include "level/level_data.h"
#include "platform/render/camera.h"
#include "platform/scene.h"

namespace gb {

// TODO: the level-play branch fills this in (the moves text and its colour).
void mainscript::ChangeLimitCount(int count) {
    LevelData::LimitAmount(LevelData::limitAmount + static_cast<float>(count));
}

// TODO: the level-play branch fills this in.
void mainscript::connectNearBallsGlobal() {
    std::vector<ball*> board;
    for (Object* root : Scenes::active().roots())
        for (ball* b : root->get_all_in_children<ball>(true))
            if (b->object().layer() == 9) board.push_back(b);
    for (ball* b : board) b->connectNearBalls();
}

// TODO: the level-play branch fills this in (its error log).
void mainscript::canonball() {
    auto* creator = creatorBall::Instance.get();
    auto* eye = Camera::main();
    if (VariableSystem::levelCurrent <= 360 || !creator || !eye) return;
    for (const Ref<ball>& cannon : creator->ballCanon) {
        if (!cannon || cannon->object().layer() != 9) continue;
        const glm::vec2 at = eye->world_to_viewport(cannon->object().position());
        if (at.x > 0 && at.x <= 1 && at.y >= 0 && at.y <= 1) cannon->canon_shoot();
    }
}

}  // namespace gb
