/*
 * Casts the shot's body at the board bubbles and a thin ray at the borders, both begun a little
 * way along the aim, and follows at most one mirrored leg.
 */
#include "bubble/aim_sweep.h"

#include "bubble/ball/rules.h"
#include "bubble/ball_shapes.h"

namespace gb::aim_sweep {

namespace {
glm::vec2 start(glm::vec2 from, glm::vec2 u) {
    return from + ball_rules::normalized(u) * kStart;
}
bool is_top(const RaycastHit& hit) {
    return hit.object && hit.object->name() == "TopBorder";
}
}  // namespace

std::vector<RaycastHit> ahead(glm::vec2 from, glm::vec2 u) {
    std::vector<RaycastHit> hits =
        Physics::circlecast_all(start(from, u), kShotReach, u, kLength, ball_rules::ball_mask());
    // The cast counts from its advanced start, so a bubble met 3 units into it is 4 from `from`.
    for (RaycastHit& hit : hits) hit.distance += kStart;
    return hits;
}

RaycastHit border(glm::vec2 from, glm::vec2 u) {
    return Physics::raycast(start(from, u), u, kLength, ball_rules::border_mask());
}

std::vector<RaycastHit> mirrored(glm::vec2 wall, glm::vec2 u) {
    return Physics::circlecast_all(wall, kShotReach, {-u.x, u.y}, kLength, ball_rules::ball_mask());
}

bool ends_at_top(const RaycastHit& wall, glm::vec2 u) {
    if (is_top(wall)) return true;
    // The mirrored ray begins on the wall and may report it again, so that object is skipped and
    // the next border decides.
    for (const RaycastHit& next : Physics::raycast_all(wall.point, {-u.x, u.y}, kLength, ball_rules::border_mask()))
        if (next.object != wall.object) return is_top(next);
    return false;
}

}  // namespace gb::aim_sweep
