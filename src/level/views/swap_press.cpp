/*
 * On each update, a pointer press within the radius of this object calls GamePlay's ChangeBoost,
 * provided the press misses the interface, a main camera exists and play is in the Playing state.
 */
#include "level/views/swap_press.h"

#include <glm/geometric.hpp>

#include "level/game_play.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene.h"

namespace gb {

void SwapPress::update() {
    if (!Input::pointer_down() || Input::pointer_over_interface() || !Camera::main()) return;
    GamePlay* play = GamePlay::Instance.get();
    if (!play || play->GameStatus() != GameState::Playing) return;
    glm::vec2 at = Camera::main()->screen_to_world(Input::pointer());
    if (glm::distance(at, glm::vec2(object().position())) <= radius) play->ChangeBoost();
}

}  // namespace gb
