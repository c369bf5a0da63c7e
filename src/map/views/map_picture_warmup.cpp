#include "map/views/map_picture_warmup.h"

#include <algorithm>
#include <array>

#include "map/level_manager.h"
#include "map/views/level_map_view.h"
#include "platform/render/sprites.h"

namespace gb {

namespace {
// A picture of each atlas that the map scene shows at once: its own, its widgets' and its popups'.
constexpr std::array kScenePictures{"map/boat",         "levelmap/node",  "bottom_bar/floor",      "level_screens/rays",
                                    "icons/dragon",     "daily/calendar", "rewards/backdrop",      "shop/coins_1",
                                    "packs/all_button", "effects/glow",   "worlds/overview/beach", "island/ui/back",
                                    "duel/badge",       "race/button",    "social/avatar_default", "prompts/paw"};
// Worlds this far from the player's are decoded ahead too; the map reads the rest ahead as its view nears them
// (SectionCulling), so that the menu does not hold every theme's atlas.
constexpr int kReadAheadReach = 2;
}  // namespace

std::vector<std::string> MapPictureWarmup::FirstPictures(int world) {
    std::vector<std::string> pictures(kScenePictures.begin(), kScenePictures.end());
    // The view shows the world, with the worlds below and above it at its edges.
    for (int w = world - 1; w <= world + 1; ++w)
        if (w >= 1 && w <= kMapWorlds) pictures.push_back(map_section_picture(w, "sea"));
    return pictures;
}

std::vector<std::string> MapPictureWarmup::LaterPictures(int world) {
    const std::vector<std::string> first = FirstPictures(world);
    std::vector<std::string> later;
    for (int away = 2; away <= kReadAheadReach; ++away)
        for (int w : {world - away, world + away}) {
            if (w < 1 || w > kMapWorlds) continue;
            std::string sea = map_section_picture(w, "sea");
            if (std::find(first.begin(), first.end(), sea) == first.end() &&
                std::find(later.begin(), later.end(), sea) == later.end())
                later.push_back(std::move(sea));
        }
    return later;
}

void MapPictureWarmup::start() {
    start_routine(ReadAhead());
}

Routine MapPictureWarmup::ReadAhead() {
    co_await next_frame();  // the player's state is loaded by the menu's own start
    const int world = LevelManager::OpeningWorld();
    const std::vector<std::string> later = LaterPictures(world);
    for (const std::string& picture : later) Sprites::read_ahead(picture);
    for (const std::string& picture : FirstPictures(world)) {
        Sprites::get(picture);
        co_await next_frame();
    }
    for (const std::string& picture : later) {
        while (!Sprites::ready(picture)) co_await next_frame();
        Sprites::get(picture);  // the texture, which only this thread may make
        co_await next_frame();
    }
}

}  // namespace gb
