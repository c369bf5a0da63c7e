// The launch 0.24 s after the release: the split shot's side bubbles first, then the impulse, and one move spent.
#include <cmath>

#include <glm/geometric.hpp>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "bubble/views/ball_templates.h"
#include "level/char_controller.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/how_to_draw_line.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/core/bus.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace gb {

namespace {
constexpr float kSideAngle = 0.5759587f;  // 33 degrees
// Distance from the launched bubble's centre, toward the release point, at which both side bubbles
// start.
constexpr float kSideStart = 0.8f;
constexpr float kSideLowest = -1.9f;
constexpr float kImpulse = 15;
constexpr float kSideSpeed = 18;
constexpr int kSideLayers[2] = {22, 23};
// The index pairs each turn with its layer: i = 0 turns clockwise on layer 22, i = 1
// counterclockwise on layer 23.
constexpr float kSideTurns[2] = {-kSideAngle, kSideAngle};

// The visuals a side bubble carries for its other items: red, green and blue.
constexpr int kItemVisuals[3] = {to_int(BallColor::item_fire), to_int(BallColor::item_tree),
                                 to_int(BallColor::item_water)};

// A vector too short to normalise gives zero rather than a division by almost nothing, so a
// release on the bubble itself makes the side bubbles start at its centre.
glm::vec3 unit3(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0);
}

// Positive radians turn counterclockwise: (0, 1) turned by 33 degrees is about (-0.54, 0.84).
glm::vec2 turned(glm::vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

// Only the part of the aim beyond the start point is turned. With from (0, 0), release (0, 5) and
// +33 degrees, start is (0, 0.8), the remaining (0, 4.2) turns to (-2.29, 3.52), and the
// destination is (-2.29, 4.32). A destination below -1.9 is raised to that height, and its z is
// always 0.
SplitShot split_shot(glm::vec3 release, glm::vec3 from, float angle) {
    const glm::vec3 start = from + kSideStart * unit3(release - from);
    const glm::vec2 r = turned(glm::vec2(release - start), angle);
    return {start, glm::vec3(start.x + r.x, std::max(start.y + r.y, kSideLowest), 0)};
}

Routine ball::Shoot(float s) {
    if (!rigid2D) co_return;
    Notifications::post("stop");
    if (auto* character = Char_controller::main.get()) character->Play_CannonAnim();
    Grid::waitForAnim = false;
    if (mainScr) mainScr->ballInHand = false;
    // A shot released while a swap still carries it flies from where it is, not dragged on to the cannon.
    tween::kill(object());
    co_await seconds(s);

    // Both side bubbles take this bubble's name, tag and item flags, and start from where it is
    // after the wait, before the impulse moves it.
    auto* line = HowToDrawLine::Instance.get();
    if (line && line->multi_ball && creatorBall::Instance) {
        for (int i = 0; i < 2; ++i) {
            // The release point, not the pointer now: the side bubbles go where the aim lines showed.
            const SplitShot side = split_shot(worldPos, object().position(), kSideTurns[i]);
            Ref<Object> made =
                creatorBall::Instance->CreateYellowBall(side.start, object().name(), object().tag(), arrayBoost);
            if (!made) continue;
            made->set_layer(kSideLayers[i]);
            if (auto* sideBall = made->get<ball>())
                sideBall->shootAuto(side.destination - side.start, side.destination);
        }
    }
    // The body is tested again because it may have gone during the wait; the flags cleared before
    // the wait are then set back and no move is spent.
    if (!rigid2D) {
        if (auto* character = Char_controller::main.get()) character->CharIdle();
        Grid::waitForAnim = true;
        if (mainScr) mainScr->ballInHand = true;
        co_return;
    }
    // Clearing the velocity first leaves the impulse alone to decide the launch. The impulse is
    // not normalised: worldPos 2 units above dropTarget gives (0, 30).
    rigid2D->set_velocity(glm::vec2(0));
    rigid2D->add_impulse(glm::vec2(worldPos - dropTarget) * kImpulse);
    if (mainScr) mainScr->ChangeLimitCount(-1);
    if (auto* level = GamePlay::Instance.get()) level->isShooted = true;
}

// The speed follows the length of vec, which is not normalised: length 2 flies at 36. target is
// copied from worldPos, so it must come after the aim lock has had its chance to replace worldPos
// with destination.
void ball::shootAuto(glm::vec3 vec, glm::vec3 destination) {
    newBall = true;
    setTarget = true;
    SetColliderEnabled(true, true);
    if (FindAimLock(object().position(), vec, true)) worldPos = destination;
    setTarget = true;
    target = worldPos;
    dropTarget = object().position();
    if (rigid2D) rigid2D->set_velocity(glm::vec2(vec) * kSideSpeed);
}

// Only the first three flags add a visual, centred on the bubble; the fourth is stored without
// one. Flags {true, false, true, true} add the fire and water visuals.
void ball::SetYellowBoost(std::array<bool, 4> _boost) {
    arrayBoost = _boost;
    for (int i = 0; i < 3; ++i)
        if (arrayBoost[static_cast<size_t>(i)]) {
            Object& visual = Templates::instantiate(ball_visual_name(kItemVisuals[i]), &object());
            visual.set_local_position(glm::vec3(0));
        }
    SetColliderEnabled(true, true);
    setTarget = true;
}

// Every renderer found gets the same order, so any earlier ordering among them is lost and is not
// kept for restoring.
void ball::HideLayer() {
    for (auto* renderer : object().get_all_in_children<Renderer>(true)) renderer->order = -1;
}

}  // namespace gb
