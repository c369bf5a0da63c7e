/*
 * Waits, slides its object to posMoveDir, then adds valueGift to the level's moves and destroys
 * itself. The amount is read on landing, while the label is written only when SetTextGift is
 * called, so valueGift must be set before that call.
 */
#include "level/offers/effect_more_ball.h"

#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gb {

void EffectMoreBall::SetTextGift() {
    if (txtGift) txtGift->set_text("+" + std::to_string(valueGift));
}

Routine EffectMoreBall::Fly() {
    co_await seconds(kWait);
    auto* rect = get<RectTransform>();
    const glm::vec2 from = rect ? rect->anchored_position() : glm::vec2(0);
    tween::value(object(), from, posMoveDir, kFlight, [self = Ref<EffectMoreBall>(*this)](glm::vec2 at) {
        if (self)
            if (auto* r = self->get<RectTransform>()) r->set_anchored_position(at);
    }).on_complete([self = Ref<EffectMoreBall>(*this)] {
        // An effect destroyed before it lands grants nothing.
        if (!self) return;
        if (mainscript::Instance) mainscript::Instance->AddMoreBall(self->valueGift);
        Object::destroy(self->object());
    });
}

}  // namespace gb
