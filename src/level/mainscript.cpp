#include "level/mainscript.h"

#include <algorithm>

#include "bubble/ball.h"
#include "bubble/check_active_ball_countdown.h"
#include "data/variable_system.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene.h"

namespace gb {

// TODO: level play fills this in (the moves text and its colour).
void mainscript::ChangeLimitCount(int count) {
    LevelData::LimitAmount(LevelData::limitAmount + static_cast<float>(count));
}

// TODO: level play fills this in.
void mainscript::connectNearBallsGlobal() {
    std::vector<ball*> board;
    for (Object* root : Scenes::active().roots())
        for (ball* b : root->get_all_in_children<ball>(true))
            if (b->object().layer() == 9) board.push_back(b);
    for (ball* b : board) b->connectNearBalls();
}

namespace {
void retire(const std::vector<Ref<Object>>& list) {
    for (const Ref<Object>& o : list)
        if (o && o->name().starts_with("ball")) o->set_layer(0);
}
}  // namespace

// TODO: level play fills this in (the dark clouds, the flag that holds the board while it runs).
void mainscript::CheckBall(ball& shot) {
    auto* play = GamePlay::Instance.get();
    if (!play || play->gameStatus != GameState::Playing) return;
    shot.checkNearestColor(false);
    if (auto* body = shot.get<Rigidbody>()) shot.object().remove(*body);
}

// A cut-off group of clouds bursts where it hangs: off the board layer, then popped together by its first bubble.
void mainscript::destroyAloneCloud(const std::vector<Ref<Object>>& group) {
    retire(group);
    ball* first = !group.empty() && group.front() ? group.front()->get<ball>() : nullptr;
    if (first) first->destroy(group, false, false);
}

// TODO: level play fills this in (the clouds' own clear).
void mainscript::DestroyBalloon(std::vector<Ref<Object>> list) {
    retire(list);
    ball* first = !list.empty() && list.front() ? list.front()->get<ball>() : nullptr;
    if (first) first->DestroyBalloon(list, true);
}

// TODO: level play fills this in.
void mainscript::CheckBallCountDown() {
    if (!creatorBall::Instance) return;
    for (const Ref<ball>& b : creatorBall::Instance->ballCountdown)
        if (b && b->object().layer() == 9 && b->isActiveCountdown)
            if (auto* cd = b->get<CheckActiveBallCountdown>()) cd->Change();
}

// TODO: level play fills this in (its error log).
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
