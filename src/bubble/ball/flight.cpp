// Each physics step of a flight: the speed held between 15 and 20, a slow climb lifted, and the bottom check.
#include <glm/geometric.hpp>

#include "bubble/ball.h"

namespace gb {

namespace {
constexpr float kFastest = 20;
constexpr float kSlowest = 15;
constexpr float kLift = 1.7f;  // a climb slower than 1.5 becomes this
constexpr float kSlowClimb = 1.5f;
constexpr float kAtTarget = 9.99999944e-11f;  // squared distance
constexpr float kLowRelease = -5;
}  // namespace

void ball::fixed_update() {
    const glm::vec2 away = glm::vec2(object().position()) - glm::vec2(target);
    if (glm::dot(away, away) >= kAtTarget && setTarget && rigid2D) {
        glm::vec2 v = rigid2D->velocity();
        const float s = glm::length(v);
        if (s > kFastest)
            v /= s / kFastest;
        else if (s < kSlowest && s / kSlowest != 0)
            v /= s / kSlowest;
        if (v.y > 0 && v.y < kSlowClimb) v = {v.x, kLift};
        rigid2D->set_velocity(v);
    }
    if (setTarget && object().position().y <= bottomBorder && worldPos.y < kLowRelease) {
        growUp(false, false, 0, 2, true, false);
        StopBall(false, {});
    }
}

}  // namespace gb
