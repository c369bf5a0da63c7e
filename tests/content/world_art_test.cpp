// The baked world art against what the level, the map and the world overview draw: every theme's level atlas holds
// its background and floor and nothing of the map, so that a level loads only what it shows; its map atlas holds the
// sea, the glints and every part of a section; the overview holds an entry for every theme, and the map its markers.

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
        EXPECT_EQ(baked(level), (std::set<std::string>{level + "/background", level + "/floor"})) << theme;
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
    for (const char* name : {"map/flag", "map/lock", "map/boat", "map/cloud"})
        EXPECT_TRUE(markers.contains(name)) << name;
}

}  // namespace
}  // namespace gb
