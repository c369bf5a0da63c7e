/*
 * Runs a timed sequence from each enable: 0.5 s of delay, 1 s of flight, 0.5 s to the chime and
 * 1.5 s more, so the parent goes off about 3.5 s after the start.
 */
#include "level/legacy/effect_gift_item.h"

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "ui/audio/sound_base.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {

void effectGiftItem::on_enable() {
    posStart = object().local_position();
    tween::move_local(object(), posTarget, kFlightSeconds, {.delay = kDelay, .ease = Ease::InOutBack})
        .on_complete([self = Ref<effectGiftItem>(this)] {
            if (self) self->endmove();
        });
}

void effectGiftItem::endmove() {
    start_routine(IEEndMove());
}

Routine effectGiftItem::IEEndMove() {
    co_await seconds(kBeforeChime);
    auto* legacy = game_controller::current.get();
    if (legacy && legacy->sound() && SoundBase::Instance)
        SoundBase::Instance->PlaySound(SoundBase::Instance->Itemfree_tapped);
    co_await seconds(kAfterChime);
    // Put back before the parent goes off, so that the next enable reads the original start and
    // not posTarget.
    object().set_local_position(glm::vec3(posStart, 0));
    if (Object* parent = object().parent()) parent->set_active(false);
}

}  // namespace gb
