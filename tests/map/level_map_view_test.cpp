// The level map as the scene builds it: from the eleventh world on, a section's built-in art is a placeholder that
// the world's downloaded piece replaces.

#include "map/views/level_map_view.h"

#include <gtest/gtest.h>

#include "boosters/partners/partner_animation_in_map.h"
#include "data/download/game_managers.h"
#include "data/player_fixture.h"
#include "map/level_manager.h"
#include "map/overview/map_level.h"
#include "map/views/section_picture.h"
#include "platform/anim/skeleton_graphic.h"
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

std::string_view playing(const Partner& cage) {
    return cage.Icon->get<SkeletonGraphic>()->skeleton().current_animation();
}

TEST_F(LevelMapView, EachPartnerWaitsInHisCageUntilTheOpeningFreesHim) {
    const auto& cages = manager->Partners;
    ASSERT_EQ(cages.size(), 4u);
    const char* const names[] = {"alfred", "curly", "mermew", "arthur"};
    for (size_t i = 0; i < cages.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_TRUE(cages[i].Icon && cages[i].Target && cages[i].Animation && cages[i].CageBefore);
        EXPECT_EQ(cages[i].Icon->name(), std::string("Partner_") + names[i]);
        EXPECT_EQ(&cages[i].Animation->object(), cages[i].Icon.get());
        EXPECT_TRUE(cages[i].Icon->get<SkeletonGraphic>()->valid()) << "his own skeleton";
    }
    // Alfred's and Curly's cages stand in the first world, Mermew's and Arthur's in the second.
    EXPECT_EQ(cages[1].Icon->parent()->name(), "World1");
    EXPECT_EQ(cages[2].Icon->parent()->name(), "World2");

    // Past Curly's rescue with him freed, the first two cages open and the others stay shut.
    VariableSystem::LevelMax(12);
    VariableSystem::IsPartner1(true);
    manager->StartLevel();
    frame();
    EXPECT_EQ(playing(cages[2]), "caged");
    manager->OpenCage();
    for (int i : {0, 1}) {
        EXPECT_EQ(playing(cages[i]), "freed") << i;
        EXPECT_FALSE(cages[i].CageBefore->active_self()) << "the padlock is off";
    }
    EXPECT_EQ(playing(cages[2]), "caged");
    EXPECT_TRUE(cages[2].CageBefore->active_self());
    // Mermew's figure turns the other way when freed, and stays turned when the cage is opened again.
    const glm::vec2 position = cages[2].Icon->position();
    manager->OpenCage(2, false);
    manager->OpenCage(2, false);
    EXPECT_EQ(playing(cages[2]), "freed");
    EXPECT_LT(cages[2].Icon->local_scale().x, 0);
    EXPECT_LT(glm::distance(glm::vec2(cages[2].Icon->position()), position), 1e-3f) << "the cage stays put";
    EXPECT_GT(cages[0].Icon->local_scale().x, 0);
}

}  // namespace
}  // namespace gb
