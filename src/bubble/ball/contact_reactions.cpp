// What a bubble at rest does to the special bubbles it touches.
#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/physics/physics.h"

namespace gb {

namespace {
constexpr float kReach = 0.4f;
}

void ball::checkNearestBallsItems() {
    isHitMalBall = false;
    auto* level = mainscript::Instance.get();
    for (const Ref<Collider>& c : Physics::overlap_circle_all(object().position(), kReach, ball_rules::ball_mask())) {
        if (!c) continue;
        Object& other = c->object();
        ball* near = other.get<ball>();
        if (!near) continue;
        const std::string& tag = other.tag();
        if (tag == "holo_clean") {
            near->DestroySingle(false);
            DestroySingle(false);
        } else if (tag == "cloud") {
            near->DestroySingle(true);
        } else if (tag == "dark_cloud") {
            near->DestroySingle(false);
            log::debug("===========> 2-------");
            if (level) level->DestroyAloneBall(0, true);
        } else if (tag == "ball_mal_on") {
            DestroyOneBall(true);
        } else if (tag == "mal") {
            isHitMalBall = true;
            if (level && level->nextShoot) DestroyOneBall(true);
        } else if (tag == "bubble") {
            near->checkNearestColor(false);
            DestroySingle(false);
            return;
        } else if (tag == "convolve") {
            near->ConvolveExplode(*this);
        } else if (tag == "die") {
            near->checkNearestColor(false);
            return;
        }
    }
}

}  // namespace gb
