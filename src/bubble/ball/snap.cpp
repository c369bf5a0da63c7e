// The snap: a stopped shot looks for the nearest free board cell around it, glides into it and becomes a board
// bubble, handed to the level controller's match.
#include <algorithm>

#include <glm/geometric.hpp>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "bubble/ball_shapes.h"
#include "bubble/check_ball_ghost.h"
#include "level/box.h"
#include "level/creator_ball/creator_ball.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"

namespace gb {

namespace {
constexpr float kFirstRadius = 0.2f;
constexpr float kLastRadius = 1.6f;  // beyond it the whole board is searched once
constexpr float kGlide = 0.1f;
constexpr float kGlideSpan = 0.2f;  // the glide covers elapsed / span of the way, then jumps
constexpr glm::vec2 kPunch{0, -0.4f};
constexpr float kPunchSeconds = 1;
constexpr int kTurtleLevel = 560;

float distance2(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a), glm::vec2(b));
}

bool holds_dark_ghost(const Box& cell) {
    const CheckBallGhost* ghost = cell.Busy() ? cell.Busy()->get<CheckBallGhost>() : nullptr;
    return ghost && !ghost->isOn;
}

// Popped, by a blast of its own or by another's, before its snap has ended.
bool gone(const ball& b) {
    return b.Destroyed() || b.isdestroy;
}

// The nearest free cell of the whole board, whether its collider is on or not.
Ref<Object> nearest_free_cell(glm::vec3 from) {
    auto* creator = creatorBall::Instance.get();
    if (!creator) return {};
    Ref<Object> best;
    float nearest = 0;
    for (const Ref<Box>& square : creator->squares) {
        const Box* cell = square.get();
        if (!cell || cell->Busy()) continue;
        const float d = distance2(from, cell->object().position());
        if (!best || d < nearest) best = Ref<Object>(&cell->object()), nearest = d;
    }
    return best;
}
}  // namespace

Routine ball::IEPullToMesh(Ref<Object> otherBall) {
    Ref<Object> chosen;
    glm::vec3 destination{0};
    float radius = kFirstRadius;
    while (findMesh) {
        float nearest = 1000;
        co_await end_of_frame();
        const glm::vec3 here = object().position();
        for (const Ref<Collider>& c : Physics::overlap_circle_all(here, radius, ball_rules::kCellMask)) {
            if (!c) continue;
            Object& found = c->object();
            const Box* cell = found.get<Box>();
            if (!cell) {
                DestroySingle(false);
                continue;
            }
            const float d = distance2(here, found.position());
            if (!cell->Busy()) {
                if (d < nearest) nearest = d, findMesh = false, destination = found.position(), chosen = found;
            } else if (holds_dark_ghost(*cell)) {
                if (otherBall) {
                    // It stays where it stopped, without a cell until its turn re-seats it as one that passed a
                    // ghost: left so, it would hang on the board belonging to no cell.
                    if (d < nearest) nearest = d, findMesh = false, destination = here, isNextBallGhost = true;
                } else if (isHitTop) {
                    isHitTop = false;
                    CheckChangeBallGhost();
                    findMesh = false;
                    destination = found.position();
                } else if (d < nearest) {
                    nearest = d, findMesh = false, destination = found.position();
                }
            }
        }
        bool popped = false;
        if (findMesh && radius >= kLastRadius) {
            // Cells switched off or all full around it: doubling for ever would leave the shot hanging.
            findMesh = false;
            chosen = nearest_free_cell(here);
            if (chosen)
                destination = chosen->position();
            else
                popped = true, DestroySingle(false);
        }
        if (findMesh) {
            radius *= 2;
        } else if (!popped) {
            // Held from now on: another shot stopping beside this one (a split shot) must not glide into it too.
            if (chosen && !gone(*this)) chosen->get<Box>()->Busy(Ref<Object>(&object()));
            for (Object* visual : object().children()) tween::punch_position(*visual, kPunch, kPunchSeconds);
            const glm::vec3 from = object().position();
            // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the glide runs on frame time, not a count
            for (float elapsed = 0; elapsed < kGlide; elapsed += Time::delta) {
                object().set_position(from + (destination - from) * std::min(elapsed / kGlideSpan, 1.0f));
                co_await next_frame();
            }
            object().set_position(destination);
            if (newBall) {
                newBall = false;
                // A shot that popped on the way in (a sun shot's own blast) stays off the board's layer.
                if (!gone(*this)) {
                    object().set_layer(ball_rules::kSettled);
                    shape_as_board(object());
                }
                set_enabled(false);
            }
            if (mainScr) mainScr->CheckBall(*this);
        }
        if (Meshes) object().set_parent(Meshes.get());
        if (rigid2D) object().remove(*rigid2D);
        // Again once settled: the board shapes are back, and the edge cells widen them. A shot that popped
        // meanwhile leaves the cell free.
        if (chosen && !popped) {
            Box& box = *chosen->get<Box>();
            if (!gone(*this))
                box.Busy(Ref<Object>(&object()));
            else if (box.Busy().get() == &object())
                box.Busy({});
        }
    }
    if (mainScr) mainScr->connectNearBallsGlobal();
    if (chosen && mainScr) {
        mainScr->animTable.clear();
        PlayHitAnim(object().position(), mainScr->animTable);
    }
    SwitchCellsAround(otherBall, false);
    if (ball_rules::level() > kTurtleLevel && !CheckTurtle() && mainColor != BallColor::dragon && otherBall)
        StartFallOut(false);
}

}  // namespace gb
