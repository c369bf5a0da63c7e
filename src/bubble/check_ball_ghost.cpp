/*
 * Turns a ghost bubble between its dark and light kinds when "changeSttGhost" is sent. After a
 * short delay ChangeStt flips isOn, switches the box collider with it, then replaces the visual by
 * that of the paired kind. isOn and the ball's mainColor describe the same state and must change
 * together, since the next pair is worked out from mainColor.
 */
#include "bubble/check_ball_ghost.h"

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "bubble/views/ball_templates.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"

namespace gb {

namespace {
constexpr float kTurnDelay = 0.1f;
constexpr int kFirstGhost = 118, kLastGhost = 129;

// The other kind of the ghost's pair: dark kinds are even, their light pair the next odd one.
int paired(BallColor color, bool toLight) {
    const int k = to_int(color);
    // Turning 118 to light gives 119, and 119 to dark gives 118. A kind already on the wanted
    // side, or outside 118 to 129, gives 0, meaning no new visual.
    if (k < kFirstGhost || k > kLastGhost || (k % 2 == 0) != toLight) return 0;
    return toLight ? k + 1 : k - 1;
}
}  // namespace

void CheckBallGhost::awake() {
    ballscripts = get<ball>();
    Notifications::subscribe(*this, "changeSttGhost", &CheckBallGhost::changeSttGhost);
}

void CheckBallGhost::changeSttGhost(const Notification& n) {
    (void)n;
    after(kTurnDelay, &CheckBallGhost::ChangeStt);
}

void CheckBallGhost::ChangeStt() {
    ball* b = ballscripts.get();
    // A ghost that is not settled on the board skips the turn altogether, isOn included.
    if (!b || object().layer() != ball_rules::kSettled) return;
    if (b->destroyed) {
        isOn = !isOn;  // a popped ghost keeps its look and its colliders off
        return;
    }
    SetLight(!isOn);
    if (isOn)
        ChangeBallLight(b->mainColor);
    else
        ChangeDarkBall(b->mainColor);
}

void CheckBallGhost::SetLight(bool light) {
    isOn = light;
    if (auto* box = object().get<BoxCollider>()) box->set_enabled(light);
}

static void swap_visual(Object& bubble, ball* b, int kind) {
    // Looked up before the new visual is added, so that it can only be the previous one.
    Object* old = bubble.child_count() > 0 ? &bubble.child(0) : nullptr;
    if (kind != 0) {
        Object& visual = Templates::instantiate(ball_visual_name(kind), &bubble);
        visual.set_local_position(glm::vec3(0));
        visual.set_local_rotation(0);
        if (b) b->mainColor = static_cast<BallColor>(kind);
    }
    if (old) {
        old->set_parent(nullptr, false);
        Object::destroy(*old);
    }
}

void CheckBallGhost::ChangeBallLight(BallColor color) {
    swap_visual(object(), ballscripts.get(), paired(color, true));
}

void CheckBallGhost::ChangeDarkBall(BallColor color) {
    swap_visual(object(), ballscripts.get(), paired(color, false));
}

Routine CheckBallGhost::IEChaneSTTGhost(float _time) {
    co_await seconds(_time);
    ChangeStt();
}

}  // namespace gb
