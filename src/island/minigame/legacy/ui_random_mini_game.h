#pragma once
// The row of a random-booster mode that was never finished: the popup does not show it. Its play button only
// clicks; its information button explains the mode with the random icon, in the texts it was written with.

#include "island/minigame/ui_mini_game.h"

namespace gb {

class UIRandomMiniGame : public UIMiniGame {
public:
    UIRandomMiniGame() { Mode = BoostType::Random; }

    void _InformationClick() override;
};

}  // namespace gb
