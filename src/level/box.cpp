#include "level/box.h"

#include "bubble/ball.h"

namespace gb {

// TODO: the level-play branch fills this in (the deepest-row mark).
void Box::set_Busy(Ref<Object> bubble) {
    busy = bubble;
    ball* b = bubble ? bubble->get<ball>() : nullptr;
    if (!b || b->notSorting) return;
    b->mesh = Ref<Object>(&object());
    b->SetupCollider();
}

}  // namespace gb
