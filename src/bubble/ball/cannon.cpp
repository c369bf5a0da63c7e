// Cannon bubbles: once a turn each picks a free cell beside it, turns to it and fires a bubble of a level colour in.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/box.h"
#include "level/canon_ani.h"
#include "level/creator_ball/creator_ball.h"
#include "platform/physics/physics.h"

namespace gb {

namespace {
constexpr float kSearchRadius = 0.45f;
constexpr float kSearchGrowth = 0.25f;
constexpr float kFireDelay = 0.2f;
constexpr float kCellReach = 0.5f;  // from a cell's centre to beyond its corners

// The radius at which a search from `from` has covered every cell of the board.
float board_reach(const std::vector<Ref<Box>>& cells, glm::vec2 from) {
    float reach = 0;
    for (const auto& cell : cells)
        if (cell) reach = std::max(reach, glm::distance(glm::vec2(cell->object().position()), from) + kCellReach);
    return reach;
}

Ref<Object> free_cell_within(glm::vec2 from, float radius) {
    for (const Ref<Collider>& c : Physics::overlap_circle_all(from, radius, ball_rules::kCellMask)) {
        if (!c) continue;
        const Box* cell = c->object().get<Box>();
        if (cell && !cell->Busy()) return Ref<Object>(&c->object());
    }
    return {};
}

// Degrees from straight up to the cell, negative to the right.
float turn_towards(glm::vec2 cannon, glm::vec2 cell) {
    const glm::vec2 d = ball_rules::normalized(cell - cannon);
    const float degrees = glm::degrees(std::acos(std::clamp(d.y, -1.0f, 1.0f)));
    return cell.x > cannon.x ? -degrees : degrees;
}
}  // namespace

void ball::canon_shoot() {
    auto* creator = creatorBall::Instance.get();
    if (!creator) return;
    creator->EnableGridColliders();
    const glm::vec2 from = object().position();
    // Growing the search beyond the whole board would never end on a full board: then the cannon holds its fire.
    const float reach = board_reach(creator->squares, from);
    boxtarget.reset();
    // Each ring's radius comes from its step, so that no rounding builds up from one ring to the next.
    auto radius_at = [](int step) { return kSearchRadius + static_cast<float>(step) * kSearchGrowth; };
    for (int step = 0; !boxtarget && radius_at(step) <= reach + kSearchGrowth; ++step)
        boxtarget = free_cell_within(from, radius_at(step));
    if (boxtarget && object().child_count() > 0)
        if (auto* overlay = object().child(0).get<canon_ani>())
            overlay->rotate_ball(turn_towards(from, boxtarget->position()));
    creator->OffGridColliders();
}

void ball::Shootingball() {
    if (!falling) start_routine(IEShootingball());
}

Routine ball::ShootingBall() {
    return IEShootingball();
}

Routine ball::IEShootingball() {
    co_await seconds(kFireDelay);
    Box* cell = boxtarget ? boxtarget->get<Box>() : nullptr;
    auto* creator = creatorBall::Instance.get();
    if (falling || !cell || cell->Busy() || !creator) co_return;
    ballShooting = creator->createBall(boxtarget->position(), BallColor::random, false, 0);
    cell->Busy(ballShooting);
}

}  // namespace gb
