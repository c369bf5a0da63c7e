// The turn-based obstacles' hooks in the match and the pop: the countdown tick after a miss, the dice roll beside a
// miss, and the release of the chains in line with a popped lock.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "bubble/check_active_ball_countdown.h"
#include "level/ball_dice.h"
#include "level/creator_ball/creator_ball.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/physics/physics.h"

namespace gb {

namespace {
constexpr float kTickDelay = 0.5f;
constexpr float kChainStep = 0.15f;
constexpr float kChainReach = 0.7f;

}  // namespace

Routine ball::IECdBall() {
    co_await seconds(kTickDelay);
    // The bubble may start to fall, or the level may go, during the half second's wait, so both
    // are looked at only after it.
    if (falling || !creatorBall::Instance) co_return;
    // Walks a copy, so that a Change() that altered the creator's list could not upset the loop.
    const auto list = creatorBall::Instance->ballCountdown;
    for (const Ref<ball>& b : list) {
        if (!b || b->object().layer() != ball_rules::kSettled || !b->isActiveCountdown) continue;
        log::debug("==========================> count down");
        if (auto* cd = b->get<CheckActiveBallCountdown>()) cd->Change();
    }
}

Routine ball::IECheckBallDice(float _time) {
    co_await seconds(_time);
    const auto neighbours = nearBalls;
    for (const Ref<Object>& n : neighbours)
        if (BallDice* dice = n ? n->get<BallDice>() : nullptr) dice->ChangeColor();
}

// Each chain that is released starts this routine on itself with the same z, so the release runs
// outwards one link every 0.15 s and keeps to the lock's own line.
Routine ball::checkNextBallLock(float z) {
    co_await seconds(kChainStep);
    const glm::vec2 p = object().position();
    glm::vec2 from{p.x - 0.7f, p.y}, to{p.x + 0.7f, p.y};
    // z is the lock's turn: 0 searches level, 0.7 to each side; above 0.5 searches from lower
    // right to upper left, any other value from lower left to upper right. A leaning half-line is
    // about 0.695 long (0.35 across, 0.6 up).
    if (z != 0) {
        const float lean = z > 0.5f ? 1.0f : -1.0f;
        from = {p.x + 0.35f * lean, p.y - 0.6f};
        to = {p.x - 0.35f * lean, p.y + 0.6f};
    }
    auto* level = mainscript::Instance.get();
    for (const RaycastHit& hit : Physics::linecast_all(from, to, ball_rules::ball_mask())) {
        ball* chain = ball_rules::ball_of(hit);
        if (!chain || !hit.object->compare_tag("chain") || ball_rules::turn_z(*hit.object) != z) continue;
        // The line also hits colliders it merely touches, so the distance between centres decides
        // which chain is next.
        if (glm::distance(glm::vec2(hit.object->position()), p) > kChainReach) continue;
        if (level) level->explode(chain->ballData.IdExp, hit.object->position(), true, 1.0f);
        chain->InitBall(chain->mainColor, "Check next ball lock");
        chain->start_routine(chain->checkNextBallLock(z));
    }
}

}  // namespace gb
