/*
 * Plays the first popup clip when the banner starts, and holds handlers that hide the banner or
 * stop its animator; hideReadyGo also requests the Tutorial state before hiding.
 */
#include "level/banner_animation.h"

#include "data/variable_system.h"
#include "level/game_play.h"
#include "platform/anim/animator.h"
#include "platform/scene.h"
#include "ui/audio/sound_base.h"

namespace gb {

void banner_animation::start() {
    // An object tagged "push" starts silently, even with sound on.
    if (!VariableSystem::isSound || object().tag() == "push" || !SoundBase::Instance) return;
    if (!SoundBase::Instance->popup.empty()) SoundBase::Instance->PlaySound(SoundBase::Instance->popup[0]);
}

void banner_animation::hideReadyGo() {
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(GameState::Tutorial);
    object().set_active(false);
}

void banner_animation::hideBaner() {
    object().set_active(false);
}

void banner_animation::stopanimation() {
    if (auto* animator = get<Animator>()) animator->set_enabled(false);
}

}  // namespace gb
