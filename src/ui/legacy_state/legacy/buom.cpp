/*
 * Moves the object a little at each fixed step and, past the right edge, puts it back at the left
 * with freshly drawn values.
 */
#include "ui/legacy_state/legacy/buom.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/system/random.h"

namespace gb {

namespace {
constexpr float kRightEdge = 500, kLeftEdge = -500;
constexpr float kBob = 5;
constexpr int kLowest = -200, kHighestBelow = 300;
}  // namespace

void buom::start() {
    draw_speeds();
}

void buom::draw_speeds() {
    RandomStream& random = Random::cosmetic();
    speedx = random.range(0.8f, 2.0f);
    speedy = random.range(0.01f, 0.08f);
    agle = static_cast<float>(random.range(0, 90));
}

void buom::fixed_update() {
    agle += speedy;
    // The sine is added to the current height, so it acts as a speed: with speedy 0.05 the height
    // swings over about 200 units.
    glm::vec3 at = object().local_position() + glm::vec3(speedx, kBob * std::sin(agle), 0);
    if (at.x > kRightEdge) {
        at = {kLeftEdge, static_cast<float>(Random::cosmetic().range(kLowest, kHighestBelow)), 0};
        draw_speeds();
    }
    object().set_local_position(at);
}

}  // namespace gb
