/*
 * Plays popup clip 0 with the picture and particles at the start, then clip 1 when Stop hands over
 * to the Tutorial state.
 */
#include "level/legacy/pre_tutorial.h"

#include "data/variable_system.h"
#include "level/game_play.h"
#include "platform/anim/particle_player.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
void PlayPopup(size_t index) {
    if (!VariableSystem::isSound || !SoundBase::Instance) return;
    const auto& clips = SoundBase::Instance->popup;
    // A list with fewer clips than asked for plays nothing, so Stop is silent when there is only
    // one.
    if (index < clips.size()) SoundBase::Instance->PlaySound(clips[index]);
}
}  // namespace

void PreTutorial::start() {
    log::debug("{}", object().name());
    if (Image* image = get<Image>(); image && !pictures.empty()) image->sprite = pictures[0];
    PlayPopup(0);
    if (auto* effect = object().get<ParticlePlayer>()) effect->play();
}

void PreTutorial::Stop() {
    PlayPopup(1);
    // The state request does not depend on the sound being on.
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(GameState::Tutorial);
}

}  // namespace gb
