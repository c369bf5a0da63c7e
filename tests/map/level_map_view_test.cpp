// The level map as the scene builds it: a world's buttons are built when it first comes into view or when one is
// asked for; from the eleventh world on, a section's built-in art is a placeholder that the world's downloaded piece
// replaces.

#include "map/views/level_map_view.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "boosters/partners/partner_animation_in_map.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "map/animation_button_level.h"
#include "map/button_level.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "map/overview/form_mini_map.h"
#include "map/overview/map_level.h"
#include "map/overview/mini_map_entry.h"
#include "map/overview/views/mini_map_view.h"
#include "map/views/section_picture.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/render/sprites.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "social/avatar.h"
#include "social/social_fixture.h"

namespace gb {
namespace {

struct LevelMapView : testing::SocialFixture {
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

TEST_F(LevelMapView, BuildsAWorldsButtonsWhenItComesIntoViewOrOneIsAskedFor) {
    DataCache::GetLevelData();
    auto& table = DataCache::dataLevelCache;
    for (int i = 0; i < 25; ++i) table[i] = {.Level = i + 1, .Score = 10, .Star = i < 24 ? 2 : 0, .Open = 1};
    VariableSystem::LevelMax(25);
    VariableSystem::RaceTournamentFlagLevel(-1);
    Prefs::set_text("KeyShowFirstWorld3", "true");
    manager->CreateWorldData();
    manager->StartLevel();
    frame();
    ASSERT_EQ(manager->lstLevel.size(), 1210u);
    EXPECT_EQ(manager->lstLevel[24]->myAnim->playing, "current") << "the player's world is built";
    EXPECT_TRUE(manager->lstLevel[14]) << "the world below it is in view";
    for (int level : {1, 10, 41, 601, 1210}) {
        EXPECT_FALSE(manager->lstLevel[level - 1]) << level;
        EXPECT_EQ(canvas.find_child(fmt::format("Viewport/Content/World{}/{}", (level - 1) / 10 + 1, level)), nullptr);
    }

    // Asked for, a world is built with the looks of the others: locked and hidden above the player's world.
    ButtonLevel* far = manager->Button(600);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->object().path(), "Canvas/Viewport/Content/World61/601");
    EXPECT_FALSE(far->isOpen);
    EXPECT_EQ(far->myAnim->playing, "lock");
    EXPECT_FLOAT_EQ(far->object().local_scale().x, 0);
    EXPECT_TRUE(manager->lstLevel[609]) << "with the rest of its world";
    EXPECT_EQ(manager->worldsData[61].m_levels[0].get(), far) << "the world's data holds its buttons";
    EXPECT_EQ(manager->Button(1210), nullptr);

    // Scrolled into view, a world is built before it shows, won and shown below the player's; its buttons draw over
    // the art and under the cages.
    manager->recY->set_anchored_position({0, 0});
    frame();
    ASSERT_TRUE(manager->lstLevel[0]);
    ButtonLevel& first = *manager->lstLevel[0];
    EXPECT_TRUE(first.object().active_in_hierarchy());
    EXPECT_TRUE(first.isOpen);
    EXPECT_EQ(first.myAnim->playing, "completed");
    EXPECT_FLOAT_EQ(first.object().local_scale().x, 1);
    Object& world1 = *first.object().parent();
    EXPECT_EQ(world1.child(0).name(), "Art");
    EXPECT_EQ(world1.child(2).name(), "1");
    EXPECT_EQ(world1.child(world1.child_count() - 1).name(), "Burst_curly");
}

struct Box {
    glm::vec2 min, max;
};

Box box_of(const Object& object) {
    const auto corners = object.get<RectTransform>()->world_corners();
    Box box{corners[0], corners[0]};
    for (const glm::vec2& c : corners) box = {glm::min(box.min, c), glm::max(box.max, c)};
    return box;
}

bool meet(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A level's button and each of its stars with their glint, as the map shows them once won.
std::vector<Box> level_boxes(ButtonLevel& level) {
    std::vector<Box> boxes{box_of(level.object())};
    for (const Image* picture : level.objStarOn->get_all_in_children<Image>(true))
        boxes.push_back(box_of(picture->object()));
    return boxes;
}

// Wherever the player stands, his marker covers no other level's button or stars through its bob, and no two
// levels' buttons and stars meet: in the first worlds, a world of downloaded art and the last.
TEST_F(LevelMapView, NoMarkerButtonOrStarCoversAnother) {
    for (int world : {1, 2, 3, 11, 121}) {
        std::vector<ButtonLevel*> levels;
        for (int level = (world - 1) * 10 + 1; level <= world * 10; ++level) {
            ButtonLevel* button = manager->Button(level - 1);
            ASSERT_NE(button, nullptr) << level;
            button->object().set_local_scale(1.0f);
            levels.push_back(button);
        }
        for (ButtonLevel* a : levels) {
            for (ButtonLevel* b : levels) {
                if (a->level >= b->level) continue;
                for (const Box& x : level_boxes(*a))
                    for (const Box& y : level_boxes(*b))
                        EXPECT_FALSE(meet(x, y)) << "levels " << a->level << " and " << b->level << " meet";
            }
        }
        for (ButtonLevel* on : levels) {
            manager->SetAvtCurrentInMap(on->level - 1);
            RectTransform& marker = *manager->avt;
            ASSERT_EQ(marker.object().parent(), &on->object());
            std::vector<Box> spots{box_of(marker.object())};
            marker.set_anchored_position(on->markerSpot + LevelManager::kAvatarBob);
            spots.push_back(box_of(marker.object()));
            for (ButtonLevel* other : levels) {
                if (other == on) continue;
                for (const Box& item : level_boxes(*other))
                    for (const Box& spot : spots)
                        EXPECT_FALSE(meet(spot, item)) << "the marker on " << on->level << " covers " << other->level;
            }
        }
    }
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

// A friend's marker keeps its pin and shows the friend's own picture in its round.
void expect_face(Object& marker, std::string_view id) {
    SCOPED_TRACE(marker.name());
    EXPECT_EQ(marker.get<Image>()->sprite, Sprites::get("levelmap/friend"));
    ASSERT_NE(marker.get<Avatar>(), nullptr);
    EXPECT_EQ(marker.get<Avatar>()->shownId(), id);
    Object* face = marker.find_child("Face");
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->active_self());
    EXPECT_TRUE(face->get<Image>()->sprite);
}

TEST_F(LevelMapView, FriendsOnTheMapAndInTheOverviewShowTheirFaces) {
    sign_in();
    const std::string id = "1000000000000003";
    manager->CreateAvt(id, 5);
    auto& map = owner.add<MapController>();
    map.levelManager = Ref<LevelManager>(*manager);
    MapController::instance = &map;
    manager->friendData = {{id, 5}};
    FormMiniMap& overview = mini_map_view(canvas, nullptr);
    overview.LoadAvtFriends();
    for (int i = 0; i < 4; ++i) frame();
    Object* marker = manager->lstLevel[4]->object().find_child("Friend " + id);
    ASSERT_NE(marker, nullptr);
    expect_face(*marker, id);
    Object* spot = overview.lstEntry[0]->ObjMap();
    ASSERT_TRUE(spot && spot->child_count() == 1);
    expect_face(spot->child(0), id);
    MapController::instance = nullptr;
}

}  // namespace
}  // namespace gb
