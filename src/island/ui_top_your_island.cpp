/*
 * On each update the totals are clamped at zero and compared with the last written ones; both
 * start at -1, so even a zero total gets written once.
 */
#include "island/ui_top_your_island.h"

#include <algorithm>
#include <string>

#include "data/variable_system.h"
#include "platform/ui/text.h"

namespace gb {

void UITopYourIsland::update() {
    const int stars = std::max(0, VariableSystem::TotalStar());
    if (stars != star && txtStar) {
        star = stars;
        txtStar->set_text(std::to_string(star));
    }
    const int coins = std::max(0, VariableSystem::Coins());
    if (coins != gold && txtGold) {
        gold = coins;
        txtGold->set_text(std::to_string(gold));
    }
}

}  // namespace gb
