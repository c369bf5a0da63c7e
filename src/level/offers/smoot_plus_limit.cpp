/*
 * Carries a change of moves from a popped bubble to the counter. start launches the flight, whose
 * end calls endmove; that applies the change through changeLimitball, then shrinks the icon, and
 * delay destroys it. Each tween callback holds a Ref to the icon and tests it, as the icon may be
 * gone by the time the tween ends.
 */
#include "level/offers/smoot_plus_limit.h"

#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"

namespace gb {

namespace {
// With no GamePlay the state counts as Playing, so the icon still applies its moves and
// RefillWhenPlaying does not wait.
GameState state() {
    return GamePlay::Instance ? GamePlay::Instance->GameStatus() : GameState::Playing;
}

std::vector<Ref<Object>> slots() {
    return Object::find_all_with_tag("Box");
}
}  // namespace

Routine RefillWhenPlaying() {
    while (state() != GameState::Playing) {
        if (state() == GameState::Win || state() == GameState::GameOver) co_return;
        co_await next_frame();
    }
    // The slots are looked up after the wait, since those found before it may have changed.
    for (const Ref<Object>& box : slots())
        if (box)
            if (auto* slot = box->get<Grid>()) slot->PlusLimitBall();
}

void SmootPlusLimit::start() {
    Object* grand = object().parent() ? object().parent()->parent() : nullptr;
    object().set_parent(grand, true);
    object().set_local_scale(kScale);
    Ref<Object> arrow = Object::find_with_tag("arrow");
    if (!arrow) return;
    const glm::vec3 to = arrow->position();
    tween::move(object(), glm::vec2(to), kFlight, {.delay = kDelay, .ease = Ease::InOutQuad})
        .on_complete([self = Ref<SmootPlusLimit>(*this)] {
            if (self) self->endmove();
        });
}

void SmootPlusLimit::endmove() {
    const GameState now = state();
    // The icon lands about 1.1 s after start (0.3 delay plus 0.8 flight), long enough for the
    // level to have ended since the pop.
    if (now != GameState::Playing && now != GameState::WaitForItem) {
        Object::destroy(object());
        return;
    }
    changeLimitball(limitmovePlus > 0);
    tween::scale(object(), 0.0f, kShrink, {.delay = kDelay, .ease = Ease::InOutQuad})
        .on_complete([self = Ref<SmootPlusLimit>(*this)] {
            if (self) self->delay();
        });
}

void SmootPlusLimit::changeLimitball(bool bo) {
    mainscript* main = mainscript::Instance.get();
    Boxs = slots();
    if (!bo) {
        if (main) main->ChangeLimitCount(limitmovePlus);
        for (const Ref<Object>& box : Boxs)
            if (box)
                if (auto* slot = box->get<Grid>()) slot->SubLimitBall();
        return;
    }
    if (main && main->PreGameOver) main->PreGameOver = false;
    if (main) main->ChangeLimitCount(limitmovePlus);
    // In WaitForItem the slots would not refill, leaving moves with nothing to shoot: refill once play resumes.
    if (state() == GameState::WaitForItem) {
        // The wait runs on main because this icon is destroyed about 0.8 s after landing, while
        // WaitForItem may last longer.
        if (main) main->start_routine(RefillWhenPlaying());
        return;
    }
    for (const Ref<Object>& box : Boxs)
        if (box)
            if (auto* slot = box->get<Grid>()) slot->PlusLimitBall();
}

void SmootPlusLimit::delay() {
    Object::destroy(object());
}

}  // namespace gb
