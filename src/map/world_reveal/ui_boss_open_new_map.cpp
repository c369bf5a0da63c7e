/*
 * Fades the overlay's alpha in a single replaceable routine. Off only lowers the alpha; Close is
 * what switches the object off.
 */
#include "map/world_reveal/ui_boss_open_new_map.h"

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/graphic.h"

namespace gb {

void UIBossOpenNewMap::Open() {
    object().set_active(true);
    isOpened = true;
}

void UIBossOpenNewMap::Close() {
    m_fade.stop();
    object().set_active(false);
    isOpened = false;
}

void UIBossOpenNewMap::On(float delay) {
    Open();
    BGFade(true, fadeInValue, delay);
}

void UIBossOpenNewMap::Off(float delay) {
    BGFade(false, fadeOutValue, delay);
}

void UIBossOpenNewMap::BGFade(bool fadeIn, float target, float delay) {
    if (!BG) return;
    // Two fades running together would both write the alpha.
    m_fade.stop();
    m_fade = start_routine(IEFade(fadeIn, target, delay));
}

Routine UIBossOpenNewMap::IEFade(bool fadeIn, float target, float delay) {
    co_await seconds(delay);
    if (!BG) co_return;
    // Starting from the present alpha lets a new fade carry on from an interrupted one.
    Color shade = BG->color();
    for (;;) {
        co_await physics_step();
        // The alpha changes by 1 per second, so 0 to 0.8 takes 0.8 s.
        shade.a += fadeIn ? Time::fixed_delta : -Time::fixed_delta;
        const bool reached = fadeIn ? shade.a >= target : shade.a <= target;
        if (reached) shade.a = target;
        BG->set_color(shade);
        if (reached) break;
    }
}

}  // namespace gb
