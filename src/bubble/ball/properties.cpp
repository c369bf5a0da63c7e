// The bubble's life: what it takes from the scene when made and first active, its death event, its destroyed flag.
#include <algorithm>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/char_controller.h"
#include "level/mainscript.h"
#include "platform/physics/collider.h"

namespace gb {

ball::ball() = default;
ball::~ball() = default;

void ball::awake() {
    Meshes = Object::find("-Ball");
}

void ball::start() {
    if (auto* character = Char_controller::main.get()) bigTom = std::make_unique<Tom>(character->Tom);
    dropTarget = object().position();
    mainScr = mainscript::Instance;
    if (mainScr) bottomBorder = mainScr->bottomBorder;
}

void ball::update() {
    TouchMoveDevice();
    ButtonMouseUp();
}

void ball::set_Destroyed(bool value) {
    // Neither step can fail here: a bubble without a circle or a visual just skips it.
    if (value) {
        if (auto* circle = get<CircleCollider>()) circle->set_enabled(false);
        if (object().child_count() > 0) object().child(0).set_active(false);
    }
    destroyed = value;
}

int ball::add_DeathEvent(DeathHandler handler) {
    DeathEvent.emplace_back(m_nextHandler, std::move(handler));
    return m_nextHandler++;
}

void ball::remove_DeathEvent(int handlerId) {
    std::erase_if(DeathEvent, [&](const auto& entry) { return entry.first == handlerId; });
}

void ball::DispatchDeath() {
    // A handler may remove itself or others: call the ones present now.
    const auto handlers = DeathEvent;
    for (const auto& [handlerId, handler] : handlers) handler(*this);
}

void ball::SetColliderEnabled(bool circle, bool on) {
    if (circle) {
        if (auto* c = get<CircleCollider>()) c->set_enabled(on);
    } else if (auto* b = get<BoxCollider>()) {
        b->set_enabled(on);
    }
}

}  // namespace gb
