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

namespace {
std::vector<Ref<ball>> board_bubbles() {
    std::vector<Ref<ball>> board;
    for (Object* root : Scenes::active().roots())
        for (ball* b : root->get_all_in_children<ball>(true))
            if (b->object().layer() == 9) board.emplace_back(b);
    return board;
}

void retire(const std::vector<Ref<Object>>& list) {
    for (const Ref<Object>& o : list)
        if (o && o->name().starts_with("ball")) o->set_layer(0);
}
}  // namespace

// TODO: the level-play branch fills this in (the dark clouds, the flag that holds the board while it runs).
void mainscript::CheckBall(ball& shot) {
    auto* play = GamePlay::Instance.get();
    if (!play || play->gameStatus != GameState::Playing) return;
    shot.checkNearestColor(false);
    if (auto* body = shot.get<Rigidbody>()) shot.object().remove(*body);
}

// TODO: the level-play branch fills this in (its failure log).
void mainscript::DestroyAloneBall(float _time, bool _isCountDown) {
    start_routine(destroyaloneball(_time, _isCountDown));
}

// TODO: the level-play branch fills this in (moving the board, the colour-changing bubbles, the cannons).
Routine mainscript::destroyaloneball(float _time, bool _isCountDown) {
    co_await seconds(_time);
    Notifications::post("stopAll");
    controlArray.clear();
    int walked = 0;
    std::vector<Ref<Object>> detached;  // each detached group is dropped once, not once per member
    for (const Ref<ball>& b : board_bubbles()) {
        if (!b || b->object().layer() != 9 || ball::findInArray(controlArray, &b->object()) ||
            ball::findInArray(detached, &b->object()))
            continue;
        if (++walked % 5 == 0) co_await seconds(0.01f);
        if (!b || b->object().layer() != 9) continue;
        existColorball = existCloudball = false;
        std::vector<Ref<Object>> group;
        b->checkNearestBall(group);
        if (group.empty()) {
            baby_save = 0;
            continue;
        }
        ball::addFrom(group, detached);
        if (existColorball || !existCloudball) {
            after(0.1f, [this, group] { destroy(group); });
        } else {
            DestroyBalloon(group);
        }
    }
    nextShoot = true;
    canShoot = true;
    if (_isCountDown) CheckBallCountDown();
}

// TODO: the level-play branch fills this in.
void mainscript::destroy(std::vector<Ref<Object>> list) {
    for (const Ref<Object>& o : list)
        if (ball* b = o ? o->get<ball>() : nullptr; b && b->isTarget) ++baby_save;
    retire(list);
    const bool soundlimit = list.size() > 9;
    for (const Ref<Object>& o : list)
        if (ball* b = o ? o->get<ball>() : nullptr; b && !b->Destroyed() && !b->falling) b->StartFall(soundlimit, 0);
}

// TODO: the level-play branch fills this in (the clouds' own clear).
void mainscript::DestroyBalloon(std::vector<Ref<Object>> list) {
    retire(list);
    ball* first = !list.empty() && list.front() ? list.front()->get<ball>() : nullptr;
    if (first) first->DestroyBalloon(list, true);
}

// TODO: the level-play branch fills this in.
void mainscript::CheckBallCountDown() {
    if (!creatorBall::Instance) return;
    for (const Ref<ball>& b : creatorBall::Instance->ballCountdown)
        if (b && b->object().layer() == 9 && b->isActiveCountdown)
            if (auto* cd = b->get<CheckActiveBallCountdown>()) cd->Change();
}

// TODO: the level-play branch fills this in (recolouring the queue).
Routine mainscript::checkcoloringame() {
    co_await end_of_frame();
    co_await end_of_frame();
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
