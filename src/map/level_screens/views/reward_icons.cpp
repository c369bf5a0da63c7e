#include "map/level_screens/views/reward_icons.h"

#include <array>

#include "platform/render/sprites.h"

namespace gb {

std::vector<SpriteRef> reward_icons() {
    // By RewardType value: Gold, the four colour bubbles, then the boosters, then unlimited lives.
    static constexpr std::array<const char*, 16> kNames{
        "level_screens/coins", "icons/blue_ball",   "icons/green_ball",      "icons/red_ball",
        "icons/yellow_ball",   "icons/ten_balls",   "icons/three_ball_show", "icons/show_more_way",
        "icons/lock_devil",    "icons/lock_dead",   "icons/rainbow",         "icons/dragon",
        "icons/locksub_holo",  "icons/three_balls", "icons/five_balls",      "icons/unlimited_lives"};
    std::vector<SpriteRef> icons;
    icons.reserve(kNames.size());
    for (const char* name : kNames) icons.push_back(Sprites::get(name));
    return icons;
}

}  // namespace gb
