/*
 * Maps a reward kind and an amount to the picture and text a panel draws, keeping no state.
 */
#include "map/level_screens/reward_display.h"

namespace gb {

SpriteRef reward_icon(const std::vector<SpriteRef>& icons, RewardType type) {
    // The range is tested on the signed value, so a negative kind falls to entry 0 instead of
    // becoming a huge index.
    const int value = static_cast<int>(type);
    const size_t index = value >= 1 && value <= 15 ? static_cast<size_t>(value) : 0;
    return index < icons.size() ? icons[index] : nullptr;
}

std::string reward_amount_text(RewardType type, int amount) {
    std::string text = "+" + std::to_string(amount);
    if (type == RewardType::UnLimitTimePlay) text += " \"";
    return text;
}

}  // namespace gb
