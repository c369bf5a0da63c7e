// The pictures read ahead for the map: each one names a real picture (a renamed one would quietly stop saving the
// first map load its decoding), and the seas are those of the worlds at the view's edges.

#include "map/views/map_picture_warmup.h"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "map/views/level_map_view.h"
#include "platform/render/sprites.h"

namespace gb {
namespace {

TEST(MapPictureWarmup, NamesRealPicturesAndTheSeasAroundTheOpeningWorld) {
    struct Case {
        int world;
        std::vector<int> worlds;
    };
    for (const Case& c : {Case{1, {1, 2}}, Case{2, {1, 2, 3}}, Case{121, {120, 121}}}) {
        const auto pictures = MapPictureWarmup::FirstPictures(c.world);
        for (const std::string& picture : pictures)
            EXPECT_FALSE(Sprites::is_missing(Sprites::find(picture))) << picture;
        const auto seas = std::count_if(pictures.begin(), pictures.end(),
                                        [](const std::string& p) { return p.ends_with("/map/sea"); });
        EXPECT_EQ(seas, static_cast<long>(c.worlds.size())) << c.world;
        for (int world : c.worlds)
            EXPECT_NE(std::find(pictures.begin(), pictures.end(), map_section_picture(world, "sea")), pictures.end())
                << c.world << " " << world;
    }
}

TEST(MapPictureWarmup, ReadsTheSeasOfTheNextWorldsAheadOnce) {
    struct Case {
        int world;
        std::set<int> worlds;
    };
    for (const Case& c : {Case{1, {3}}, Case{6, {4, 8}}, Case{121, {119}}}) {
        const auto first = MapPictureWarmup::FirstPictures(c.world);
        const auto later = MapPictureWarmup::LaterPictures(c.world);
        std::set<std::string> expected;
        for (int world : c.worlds) expected.insert(map_section_picture(world, "sea"));
        EXPECT_EQ(std::set<std::string>(later.begin(), later.end()), expected) << c.world;
        EXPECT_EQ(expected.size(), later.size()) << c.world;  // none twice
        for (const std::string& picture : later)
            EXPECT_EQ(std::find(first.begin(), first.end(), picture), first.end()) << c.world << " " << picture;
    }
}

}  // namespace
}  // namespace gb
