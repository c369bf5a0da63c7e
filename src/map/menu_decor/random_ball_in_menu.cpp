/*
 * Rearms nothing by hand: start() sets one repeating timer, and each tick swaps the image's
 * sprite.
 */
#include "map/menu_decor/random_ball_in_menu.h"

#include <algorithm>

#include "platform/system/random.h"
#include "platform/ui/image.h"

namespace gb {

// With 6 sprites a draw of 0.5 gives index 3; the clamp holds a draw of exactly 1 at 5.
int RandomBallInMenu::PickIndex(float draw, size_t count) {
    if (count == 0) return -1;
    const int last = static_cast<int>(count) - 1;
    return std::clamp(static_cast<int>(draw * static_cast<float>(count)), 0, last);
}

void RandomBallInMenu::start() {
    after(kFirstChange, &RandomBallInMenu::ChangeBall, static_cast<float>(std::max(timeChange, 1)));
}

void RandomBallInMenu::ChangeBall() {
    const int index = PickIndex(Random::cosmetic().value(), lstSprBalls.size());
    if (index < 0 || !imgBall) return;
    imgBall->sprite = lstSprBalls[static_cast<size_t>(index)];
}

}  // namespace gb
