#include "bubble/aim_sweep.h"

#include "bubble/ball/rules.h"
#include "bubble/ball_shapes.h"

namespace gb::aim_sweep {

namespace {
glm::vec2 start(glm::vec2 from, glm::vec2 u) {
    return from + ball_rules::normalized(u) * kStart;
}
}  // namespace

std::vector<RaycastHit> ahead(glm::vec2 from, glm::vec2 u) {
    std::vector<RaycastHit> hits =
        Physics::circlecast_all(start(from, u), kShotReach, u, kLength, ball_rules::ball_mask());
    for (RaycastHit& hit : hits) hit.distance += kStart;
    return hits;
}

RaycastHit border(glm::vec2 from, glm::vec2 u) {
    return Physics::raycast(start(from, u), u, kLength, ball_rules::border_mask());
}

std::vector<RaycastHit> mirrored(glm::vec2 wall, glm::vec2 u) {
    return Physics::circlecast_all(wall, kShotReach, {-u.x, u.y}, kLength, ball_rules::ball_mask());
}

}  // namespace gb::aim_sweep
