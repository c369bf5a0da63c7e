/*
 * Looks up the mode's gift count and daily turns in the playground's list for the unlock level,
 * then passes them to the information popup inside fixed sentences.
 */
#include "island/minigame/legacy/ui_random_mini_game.h"

#include "island/buildings/play_ground_island.h"
#include "island/info/ui_benefit_over_time.h"
#include "island/your_island_manager.h"

namespace gb {

void UIRandomMiniGame::_InformationClick() {
    UIMiniGame::_InformationClick();
    if (!uiInformation) return;
    // Both stay 0 when the manager, the playground, the list or an entry for the mode is absent,
    // so the popup still opens and its texts read 0.
    int number = 0, turns = 0;
    auto manager = YourIslandManager::Instance();
    if (manager && manager->playGroundIsland)
        if (auto list = manager->playGroundIsland->GetBenefitPlayGame(LevelUnlock))
            for (const auto& gift : list->lstGift)
                if (gift.GameMode == Mode) {
                    number = gift.NumberGift;
                    turns = gift.Turn;
                    break;
                }
    uiInformation->Init(Name, LevelUnlock, Mode, "Mỗi lượt chơi bạn sẽ nhận được " + std::to_string(number) + " random",
                        "Mỗi ngày bạn sẽ có " + std::to_string(turns) + " lượt chơi",
                        "Chế độ chơi này sẽ mở khi công trình PlayGround đạt cấp " + std::to_string(LevelUnlock),
                        "VIP sẽ được x2 số lượt chơi");
}

}  // namespace gb
