// Popping one bubble on its own, and the drawing order of its visuals.
#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace gb {

namespace {
void retire_colliders(ball& b) {
    if (b.object().name().starts_with("ball")) b.object().set_layer(ball_rules::kPopped);
}
void colliders_off(ball& b) {
    if (auto* circle = b.get<CircleCollider>()) circle->set_enabled(false);
    if (auto* box = b.get<BoxCollider>()) box->set_enabled(false);
}
}  // namespace

void ball::DestroySingle(bool _isWithCloud) {
    if (Destroyed()) return;
    retire_colliders(*this);
    set_Destroyed(true);
    colliders_off(*this);
    growUp(false, false, 0, 2, true, false);
    if (_isWithCloud) {
        log::debug("===========> 4-------");
        // Board bubbles are made disabled and never take the controller themselves.
        if (auto* level = mainscript::Instance.get()) level->DestroyAloneBall(0.2f, false);
    }
}

void ball::DestroyOneBall(bool _isDestroy) {
    if (Destroyed()) return;
    retire_colliders(*this);
    colliders_off(*this);
    set_Destroyed(true);
    growUp(false, true, 0, 2, _isDestroy, false);
}

void ball::ShowHigherLayer() {
    for (auto* renderer : object().get_all_in_children<Renderer>(true)) renderer->order = 1;
}

}  // namespace gb
