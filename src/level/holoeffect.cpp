/*
 * Plays the tap sound and starts one of two flights as soon as the object is enabled, so
 * isAddFull, button, posTarget and the object's position must be set before that. Both flights end
 * in mainscript's charges: Fill goes through fullholo, while Empty posts EmptyItem, which the
 * gauges answer by zeroing theirs.
 */
#include "level/holoeffect.h"

#include <array>
#include <string>

#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/core/bus.h"
#include "platform/core/object.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr float kEmptyWait = 1, kEmptyFlight = 0.6f, kFillFlight = 1, kLinger = 0.6f, kShrinkWait = 0.1f;
constexpr float kShrink = 0.5f;
struct Word {
    const char* colour;
    int item;
};
constexpr std::array<Word, 4> kWords = {{{"blue", 2}, {"green", 1}, {"red", 0}, {"yellow", 3}}};

void tapped_sound() {
    if (!VariableSystem::isSound) return;
    auto* hub = SoundBase::Instance.get();
    if (!hub) return;
    if (auto* source = hub->object().get<AudioSource>()) source->play_one_shot(hub->Itemfree_tapped);
}
}  // namespace

void holoeffect::on_enable() {
    tapped_sound();
    if (isAddFull)
        Fill();
    else
        start_routine(Empty());
}

Routine holoeffect::Empty() {
    co_await seconds(kEmptyWait);
    bool arrived = false;
    tween::move_local(object(), glm::vec3(kWhirlpool, 0), kEmptyFlight, {.ease = Ease::Linear}).on_complete([&arrived] {
        arrived = true;
    });
    while (!arrived) co_await next_frame();
    for (int i = 0; i < 4; ++i) Notifications::post("EmptyItem", {{"UsedItem", std::to_string(i)}});
    // The effect lives 0.6 s past its arrival; the whirlpool waits 0.1 s and then shrinks for 0.5
    // s, so both end together.
    Object::destroy(object(), kLinger);
    co_await seconds(kShrinkWait);
    isAddFull = true;
    auto* play = GamePlay::Instance.get();
    Object* pool = play && play->objWhirlPool ? play->objWhirlPool.get() : nullptr;
    if (!pool || pool->child_count() == 0) co_return;
    Ref<Object> whirl(pool);
    tween::scale(pool->child(0), 0, kShrink, {.ease = Ease::InBack}).on_complete([whirl] {
        if (whirl) whirl->set_active(false);
    });
}

void holoeffect::Fill() {
    // A button outside 0 to 3 leaves posTarget as it was set. The button's place is a world point
    // while move_local works in the parent's space, hence the conversion.
    if (auto* level = mainscript::Instance.get(); level && button >= 0 && button < 4) {
        const glm::vec2 world = level->ItemButtonWorld(button);
        const Object* parent = object().parent();
        posTarget = parent ? parent->inverse_transform_point(world) : world;
    }
    Ref<Object> self(&object());
    tween::move_local(object(), glm::vec3(posTarget, 0), kFillFlight, {.ease = Ease::InBack}).on_complete([self] {
        if (!self) return;
        auto* level = mainscript::Instance.get();
        // Each colour word found in the name fills its item, so a name with both blue and red
        // fills items 2 and 0.
        for (const Word& w : kWords)
            if (self->name().find(w.colour) != std::string::npos && level) level->fullholo(w.item);
        Object::destroy(*self, kLinger);
    });
}

}  // namespace gb
