// The baked world art against what the level, the map and the world overview draw: every theme's level atlas holds
// its background and floor and nothing of the map, so that a level loads only what it shows; its map atlas holds the
// sea, the glints and every part of a section; the overview holds an entry for every theme, and the map its markers
// and level buttons. Beside them, the icons of every booster and reward, and the logo and window icon.

#include <string>

#include <gtest/gtest.h>

#include "content/baked_atlas.h"

namespace gb {
namespace {

constexpr const char* kThemes[] = {"beach", "reef",  "jungle", "harbour", "volcano",
                                   "ice",   "night", "storm",  "ruins",   "lair"};

TEST(WorldArt, EveryThemeHasItsLevelAndMapPictures) {
    const auto overview = baked("worlds/overview");
    for (const std::string theme : kThemes) {
        const std::string level = "worlds/" + theme, map = level + "/map";
        EXPECT_EQ(baked(level), (std::set<std::string>{level + "/background", level + "/floor", level + "/under"}))
            << theme;
        const auto section = baked(map);
        for (const char* part :
             {"sea", "glints", "island_low", "island_high", "islet", "props_low", "props_high", "clouds"})
            EXPECT_TRUE(section.contains(map + "/" + part)) << map << "/" << part;
        EXPECT_TRUE(overview.contains("worlds/overview/" + theme)) << theme;
    }
    EXPECT_EQ(overview.size(), std::size(kThemes));
}

TEST(WorldArt, TheMapHasItsMarkers) {
    const auto markers = baked("map");
    for (const char* name :
         {"map/flag", "map/lock", "map/boat", "map/cloud", "map/cage_back", "map/cage_front", "map/cage_open"})
        EXPECT_TRUE(markers.contains(name)) << name;
    for (const char* part : {"shadow", "halo", "base_open", "base_done", "base_lock", "gloss", "lock", "burst"})
        EXPECT_TRUE(markers.contains(std::string("map/level_button/") + part)) << "map/level_button/" << part;
}

// One icon for each booster and reward kind that a screen shows: the booster types (the four partner items, the
// start and in-level boosters, extra moves), coins, lives, unlimited lives, no adverts and a surprise.
TEST(IconArt, EveryBoosterAndRewardHasItsIconAndTheGameItsLogo) {
    const auto icons = baked("icons");
    for (const char* name : {"blue_ball", "green_ball", "red_ball", "yellow_ball", "ten_balls", "three_ball_show",
                             "show_more_way", "lock_devil", "lock_dead", "rainbow", "dragon", "locksub_holo",
                             "three_balls", "five_balls", "unlimited_lives", "gold", "remove_ads", "random", "lives"})
        EXPECT_TRUE(icons.contains(std::string("icons/") + name)) << "icons/" << name;
    const auto logo = baked("logo");
    EXPECT_TRUE(logo.contains("logo/logo"));
    EXPECT_TRUE(logo.contains("logo/icon"));
}

}  // namespace
}  // namespace gb
