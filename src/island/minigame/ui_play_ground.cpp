/*
 * Reads the saved turns of the four modes when the popup opens and hands them to the rows as whole
 * numbers. Init shows the popup before it starts the opening motion and fills the rows. A close
 * click plays the closing motion, or hides the popup at once when there is none.
 */
#include "island/minigame/ui_play_ground.h"

#include "data/variable_system.h"
#include "island/buildings/play_ground_island.h"
#include "island/minigame/ui_mini_game.h"
#include "island/your_island_manager.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/system/random.h"

namespace gb {

void UIPlayGround::Open() {
    object().set_active(true);
    isOpened = true;
}

void UIPlayGround::Close() {
    isOpened = false;
    object().set_active(false);
}

void UIPlayGround::Init(bool isLock, bool vip, int level) {
    auto manager = YourIslandManager::Instance();
    // Cleared before the lock check, so the click flag is reset even when the popup stays closed.
    if (manager && manager->playGroundIsland) manager->playGroundIsland->SetPlayMiniGameClick(false);
    if (isLock) return;
    levelPlayGround = level;
    isVip = vip;
    godseaTurn = VariableSystem::GodseaTurnYourIsland();
    rainbowTurn = VariableSystem::RainbowTurnYourIsland();
    superSwapTurn = VariableSystem::SuperSwapTurnYourIsland();
    telescopeTurn = VariableSystem::TelescopeTurnYourIsland();
    Open();
    if (popup && popup->has("Open")) popup->restart("Open");
    if (rectContent) rectContent->set_local_position(glm::vec2{0, 0});
    const auto whole = [](float v) { return static_cast<int>(v); };
    // In each pair x is the games started and y the limit. A saved {2, 5} goes to this row as 2, 5
    // and to the rows below as 5, 2.
    if (uiGodsea) uiGodsea->Init(isVip, whole(godseaTurn.x), whole(godseaTurn.y));
    if (uiRainbow) uiRainbow->Init(level, isVip, whole(rainbowTurn.y), whole(rainbowTurn.x));
    if (uiSuperSwap) uiSuperSwap->Init(level, isVip, whole(superSwapTurn.y), whole(superSwapTurn.x));
    if (uiTelescope) uiTelescope->Init(level, isVip, whole(telescopeTurn.y), whole(telescopeTurn.x));
}

void UIPlayGround::_CloseClick() {
    PlaySound(clipBtnClick);
    isOpened = false;
    if (!restart_if_present(popup.get(), "Close")) Close();
}

void UIPlayGround::_PlayRandomBoosterClick() {
    // The upper bound is exclusive, so three boosters give an index from 0 to 2. The list must not
    // be empty.
    boosterRandom = lstBoosterRandom[static_cast<size_t>(Random::range(0, static_cast<int>(lstBoosterRandom.size())))];
}

}  // namespace gb
