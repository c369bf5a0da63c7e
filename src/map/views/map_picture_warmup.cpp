#include "map/views/map_picture_warmup.h"

#include <algorithm>
#include <array>

#include "data/variable_system.h"
#include "map/views/level_map_view.h"
#include "platform/render/sprites.h"

namespace gb {

namespace {
// A picture of each atlas that the map scene shows at once: its own, its widgets' and its popups'.
constexpr std::array kScenePictures{"map/boat", "levelmap/node", "bottom_bar/floor", "level_screens/rays",
                                    "icons/dragon", "daily/calendar", "rewards/backdrop", "shop/coins_1",
                                    "packs/all_button", "effects/glow", "worlds/overview/beach",
                                    // The friends' and competitions' screens, and the island's button with its picture.
                                    "social/avatar_default", "duel/badge", "race/button", "prompts/paw",
                                    "island/ui/back", "island/buildings/lighthouse/level3"};
constexpr int kLevelsPerWorld = 10;
}  // namespace

std::vector<std::string> MapPictureWarmup::FirstPictures(int levelMax) {
    std::vector<std::string> pictures(kScenePictures.begin(), kScenePictures.end());
    // The view opens on the highest level's world, with the worlds below and above it at its edges.
    const int world = (std::max(levelMax, 1) - 1) / kLevelsPerWorld + 1;
    for (int w = world - 1; w <= world + 1; ++w)
        if (w >= 1 && w <= kMapWorlds) pictures.push_back(map_section_picture(w, "sea"));
    return pictures;
}

void MapPictureWarmup::start() {
    start_routine(ReadAhead());
}

Routine MapPictureWarmup::ReadAhead() {
    co_await next_frame();  // the player's state is loaded by the menu's own start
    for (const std::string& picture : FirstPictures(VariableSystem::LevelMax())) {
        Sprites::get(picture);
        co_await next_frame();
    }
}

}  // namespace gb
