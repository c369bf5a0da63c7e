/*
 * Lights the earned stars, hides the pause button in the island mini game and leaves star
 * placement to the score bar.
 */
#include "level/ui_top_bar.h"

#include <algorithm>

#include "level/game_play.h"
#include "level/progress_bar_script.h"

namespace gb {

void UITopBar::start() {
    if (GamePlay::Instance && GamePlay::Instance->isMiniGameYourIsland && objButtonPause)
        objButtonPause->set_active(false);
}

void UITopBar::SetStar(int numberStar) {
    int n = std::clamp(numberStar, 0, kMostStars);
    // Later markers are switched off too, so going from 3 to 2 darkens entry 2.
    for (size_t i = 0; i < lstStarOn.size(); ++i)
        if (lstStarOn[i]) lstStarOn[i]->set_active(static_cast<int>(i) < n);
}

void UITopBar::SetLocalPosition(float width) {
    (void)width;
    if (ProgressBarScript::Instance) ProgressBarScript::Instance->SetPositionStar();
}

}  // namespace gb
