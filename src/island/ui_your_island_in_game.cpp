/*
 * Shows the hint's hand after a delay; CheckOn runs once the wait is over, so it judges the mode
 * of that moment.
 */
#include "island/ui_your_island_in_game.h"

#include "data/variable_system.h"
#include "level/game_play.h"
#include "platform/base/log.h"
#include "platform/core/object.h"

namespace gb {

Routine UIYourIslandInGame::IEInit(float timeDelay) {
    co_await seconds(timeDelay);
    if (!CheckOn()) co_return;
    log::debug("================> Show TUT minigame your island");
    object().set_active(true);
    OnHand();
}

// Without a GamePlay instance the answer is false. The search for "Rainbow" is case-sensitive and
// matches anywhere in the mode's name.
bool UIYourIslandInGame::CheckOn() const {
    const bool mini = GamePlay::Instance && GamePlay::Instance->isMiniGameYourIsland;
    return mini && VariableSystem::MiniGameMode().find("Rainbow") == std::string::npos;
}

void UIYourIslandInGame::OnHand() {
    if (objHand && !objHand->active_self()) objHand->set_active(true);
}

void UIYourIslandInGame::OffHand() {
    if (objHand && objHand->active_self()) objHand->set_active(false);
}

}  // namespace gb
