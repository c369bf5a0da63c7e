// The level map as the scene builds it: from the eleventh world on, a section's built-in art is a placeholder that
// the world's downloaded piece replaces.

#include "map/views/level_map_view.h"

#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "data/player_fixture.h"
#include "map/level_manager.h"
#include "map/overview/map_level.h"
#include "map/views/section_picture.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"

namespace gb {
namespace {

struct LevelMapView : testing::PlayerFixture {
    Object& canvas = Object::create("Canvas");
    Object& owner = Object::create("MapController", &canvas);
    LevelManager* manager = nullptr;

    LevelMapView() {
        VariableSystem::Start();
        canvas.add<Canvas>();
        manager = &level_map_view(canvas, owner);
    }
    const std::string& art(int world) {
        Object* holder = canvas.find_child("Viewport/Content/World" + std::to_string(world) + "/Art");
        EXPECT_NE(holder, nullptr) << world;
        return holder->child(0).name();
    }
};

TEST_F(LevelMapView, DownloadedPiecesReplaceThePlaceholdersFromTheEleventhWorld) {
    auto& game = Object::create("GameManagers").add<GameManagers>();
    for (const char* theme :
         {"beach", "reef", "jungle", "harbour", "volcano", "ice", "night", "storm", "ruins", "lair"})
        game.lstMapPrefabLoaded.push_back(std::string("worlds/") + theme + "/map");
    game.lstMapPrefabReference.resize(game.lstMapPrefabLoaded.size());
    VariableSystem::LevelMax(101);
    auto* pieces = owner.get<MapLevel>();
    ASSERT_NE(pieces, nullptr);
    pieces->SpawnMap();
    frame();
    EXPECT_EQ(art(10), "Placeholder");  // the first ten worlds are built in
    EXPECT_EQ(art(11), "Piece");
    EXPECT_EQ(art(12), "Piece");
    EXPECT_EQ(art(30), "Placeholder");  // beyond the pieces that the highest level asks for
    // The twelfth world is the second theme's.
    Object* sea = canvas.find_child("Viewport/Content/World12/Art")->child(0).find_child("Sea");
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(sea->get<SectionPicture>()->picture, "worlds/reef/map/sea");
}

}  // namespace
}  // namespace gb
