/*
 * Each late update derives the overlay's alpha and both input flags afresh from the game state, so
 * no earlier value has to be remembered or restored.
 */
#include "boosters/views/tutorial_end_hider.h"

#include "level/game_play.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"

namespace gb {

bool tutorial_visible_in(GameState state) {
    return state != GameState::Win && state != GameState::GameOver;
}

void TutorialEndHider::late_update() {
    auto* group = object().get<CanvasGroup>();
    const auto* play = GamePlay::Instance.get();
    // Until GamePlay exists the group keeps its values.
    if (!group || !play) return;
    const bool shown = tutorial_visible_in(play->GameStatus());
    group->set_alpha(shown ? 1.0f : 0.0f);
    group->blocks_raycasts = shown;
    group->interactable = shown;
}

}  // namespace gb
