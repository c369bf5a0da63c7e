// The aim lock: the board bubble that the aim ray reaches, after at most one bounce off a bouncer or one mirror at a
// side wall, passing dark ghosts on the way.
#include <glm/geometric.hpp>

#include "bubble/aim_sweep.h"
#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "bubble/ball_shapes.h"
#include "bubble/check_ball_ghost.h"
#include "platform/base/log.h"
#include "platform/physics/physics.h"

namespace gb {

namespace {
using namespace ball_rules;

constexpr float kRayLength = aim_sweep::kLength;
constexpr float kMirroredGhostRay = 60;  // after a wall, while passing ghosts
constexpr float kReflectStart = 0.01f;   // beyond the bouncer's hit point
constexpr float kGhostStep = 0.5f;       // along the ray past a dark ghost
constexpr float kDirectPace = 0.01f;
constexpr float kWallPace = 0.03f;

glm::vec2 reflect(glm::vec2 v, glm::vec2 n) {
    return v - 2 * glm::dot(v, n) * n;
}
glm::vec2 mirrored(glm::vec2 u) {
    return {-u.x, u.y};
}

// The shot's body meets a board bubble before its centre line does.
RaycastHit sweep_board(glm::vec2 from, glm::vec2 u, float length) {
    return Physics::circlecast(from, kShotReach, u, length, ball_mask());
}
RaycastHit nearest(const std::vector<RaycastHit>& hits) {
    return hits.empty() ? RaycastHit{} : hits.front();
}
}  // namespace

bool ball::FindAimLock(glm::vec2 p, glm::vec2 u, bool sideBubble) {
    const glm::vec2 n = normalized(u);
    // The aim line sweeps the board the same way, so that both meet the bubbles it grazes.
    const RaycastHit hit = nearest(aim_sweep::ahead(p, u));
    aimClearToTop = false;
    if (!hit) {
        AimMirrored(p, u, sideBubble);
        return false;
    }
    if (tagged(hit, "reaction")) {
        const glm::vec2 r = reflect(u, hit.normal);
        const RaycastHit bounced =
            sweep_board(hit.centroid + kReflectStart * normalized(r), reflect(kRayLength * n, hit.normal), kRayLength);
        if (bounced && !tagged(bounced, "reaction")) targetBall = ball_of(bounced);
    } else if (CheckBallGhost* ghost = ghost_of(hit); ghost && !ghost->isOn) {
        SetColliderEnabled(false, false);
        start_routine(StartRaycastCheckBallGhost(ball_of(hit), hit.object->position(), u));
    } else {
        targetBall = ball_of(hit);
    }
    return true;
}

// No bubble ahead of the shooter at p: the aim mirrors at the side wall it meets.
void ball::AimMirrored(glm::vec2 p, glm::vec2 u, bool sideBubble) {
    const RaycastHit wall = aim_sweep::border(p, u);
    if (!wall) return;
    const RaycastHit hit = nearest(aim_sweep::mirrored(wall.point, u));
    // A shot that will bounce off the other wall too may meet anything after it: it stops on the first bubble.
    aimClearToTop = !hit && aim_sweep::ends_at_top(wall, u);
    if (!hit || tagged(hit, "reaction")) return;
    if (is_dark_ghost(hit)) {
        if (sideBubble) log::debug("hit border ---> hit ball dark ghost");
        isNextBallGhost = true;
        start_routine(IERaycastBorder(hit.object->position(), u));
    } else {
        targetBall = ball_of(hit);
    }
}

// The ray carried through dark ghosts straight ahead, one step a pace, until it meets a bubble or the top.
Routine ball::StartRaycastCheckBallGhost(Ref<ball> targetball, glm::vec2 posStart, glm::vec2 u) {
    (void)targetball;
    co_await seconds(kDirectPace);
    glm::vec2 from = posStart;
    // A shot that settled without a lock (or was removed) has nothing left to aim at.
    while (!targetBall && newBall) {
        const RaycastHit hit = Physics::raycast(from, u, kRayLength, ball_mask());
        if (hit && !is_dark_ghost(hit)) {
            targetBall = ball_of(hit);
            SetColliderEnabled(false, true);
            SetColliderEnabled(true, false);
            isNextBallGhost = true;
            co_return;
        }
        if (hit) {
            from = hit.point + kGhostStep * normalized(u);
        } else if (const RaycastHit top = Physics::raycast(object().position(), u, kRayLength, border_mask())) {
            if (top.object && top.object->name() == "TopBorder") {
                SetColliderEnabled(false, true);
                isHitTop = true;
                co_return;
            }
            const RaycastHit side = Physics::raycast(top.point, mirrored(u), kRayLength, ball_mask());
            if (side && !tagged(side, "reaction")) {
                if (!is_dark_ghost(side)) {
                    targetBall = ball_of(side);
                } else {
                    isNextBallGhost = true;
                    // The wall-side pass takes over; carrying on here would start it again every step.
                    start_routine(IERaycastBorder(side.point, u));
                    co_return;
                }
            }
        }
        co_await seconds(kDirectPace);
    }
}

// The mirrored ray carried through dark ghosts after a side wall.
Routine ball::IERaycastBorder(glm::vec2 posStart, glm::vec2 u) {
    co_await seconds(kDirectPace);
    glm::vec2 from = posStart;
    const glm::vec2 m = mirrored(u);
    while (!targetBall && newBall) {
        if (const RaycastHit hit = Physics::raycast(from, m, kMirroredGhostRay, ball_mask())) {
            CheckBallGhost* ghost = ghost_of(hit);
            if (!ghost) {
                SetColliderEnabled(false, true);
                targetBall = ball_of(hit);
            } else if (ghost->isOn) {
                targetBall = ball_of(hit);
            } else {
                from = hit.point + kGhostStep * normalized(m);
            }
        }
        co_await seconds(kWallPace);
    }
}

}  // namespace gb
