/*
 * Checks for a pointer press on each update, turns it into a world point and passes a hit to
 * OnPress, which filters by object name, game state and tutorial before asking for the swap.
 */
#include "level/change_boost.h"

#include <glm/geometric.hpp>

#include "boosters/tutorial_manager.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace gb {

void ChangeBoost::update() {
    // A press over the interface is dropped, so a button drawn above this spot does not also swap
    // the bubbles.
    if (!Input::pointer_down() || Input::pointer_over_interface() || !Camera::main()) return;
    const glm::vec2 at = Camera::main()->screen_to_world(Input::pointer());
    if (glm::distance(at, glm::vec2(object().position())) <= radius) OnPress();
}

void ChangeBoost::OnPress() {
    if (object().name() != "Change") return;
    const GamePlay* play = GamePlay::Instance.get();
    if (!play || play->GameStatus() != GameState::Playing || !mainscript::Instance) return;
    if (play->tutorialManager && play->tutorialManager->isHaveTable) return;
    mainscript::Instance->SwitchBall();
}

}  // namespace gb
