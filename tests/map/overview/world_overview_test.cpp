// The world overview: flags, locks and the boat by the highest level, the choice of a world, each world's stars,
// friends standing in their worlds, and the downloaded pictures and map pieces.

#include <set>

#include <gtest/gtest.h>

#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/player_fixture.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "map/overview/form_mini_map.h"
#include "map/overview/map_level.h"
#include "map/overview/mini_map_entry.h"
#include "platform/core/object.h"
#include "platform/services/services.h"
#include "platform/system/save_folder.h"
#include "platform/system/scratch_folder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "sandbox/social_standin.h"
#include "social/felbo.h"

namespace gb {
namespace {

// Five map entries are wired by hand, each with its own flag, lock, map holder and star text, so
// that a test can read what the form did to one world without loading a layout. The form scrolls
// levelMap and moves boat between the entries.
struct WorldOverview : testing::PlayerFixture {
    Object& root = Object::create("FormMiniMap");
    FormMiniMap& form = root.add<FormMiniMap>();
    Object& levelMap = Object::create("LevelMapContent");
    Object& boat = Object::create("Boat");

    WorldOverview() {
        VariableSystem::Start();
        DataCache::GetLevelData();
        levelMap.add<RectTransform>();
        form.recGrid = levelMap.get<RectTransform>();
        form.rechBoat = boat.add<RectTransform>();
        for (int w = 1; w <= 5; ++w) {
            Object& spot = Object::create("World" + std::to_string(w), &root);
            spot.add<RectTransform>(RectSpec{.position = {0, -200.0f * (w - 1)}});
            auto& entry = spot.add<MiniMapEntry>();
            // World w holds ten levels, both ends included: for w = 2 the range is 11 to 20.
            entry.minCheck = (w - 1) * 10 + 1;
            entry.maxCheck = w * 10;
            entry.imgFlag = Ref<Object>(Object::create("Flag", &spot));
            entry.imgLock = Ref<Object>(Object::create("Lock", &spot));
            entry.objMap = Ref<Object>(Object::create("Map", &spot));
            entry.txtCountStar = Ref<Text>(Object::create("Stars", &spot).add<Text>());
            // The dash is a marker. A test that still finds it knows that nothing has written a
            // star count.
            entry.txtCountStar->set_text("-");
            entry.firstPosAvt = {100, 40};
            form.lstEntry.emplace_back(entry);
        }
        // Stands in for the avatar prefab. The RectTransform is required, because the placement
        // test reads each avatar's position through it.
        form.objAvtPrefabs = [](Object& spot, std::string_view id) -> Object& {
            Object& made = Object::create(std::string(id), &spot);
            made.add<RectTransform>();
            return made;
        };
    }
    // Worlds count from 1 and the list from 0. Nothing checks the range, so only 1 to 5 may be
    // passed.
    MiniMapEntry& entry(int world) { return *form.lstEntry[world - 1]; }
};

TEST_F(WorldOverview, PutsTheBoatOnThePlayersWorldWithFlagsUpToItAndLocksAfter) {
    struct Case {
        int highest, boatWorld;
    };
    // Levels 10 and 11 sit on either side of a world border, so being one off in the ranges would
    // put the boat in the wrong world. Level 45 falls in 41 to 50, the last world.
    for (const Case& c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{45, 5}}) {
        VariableSystem::LevelMax(c.highest);
        form.Open();
        // The boat is moved by changing its parent, so its anchored position is the same kBoatSpot
        // in each world.
        EXPECT_EQ(boat.parent(), &entry(c.boatWorld).object()) << c.highest;
        EXPECT_EQ(boat.get<RectTransform>()->anchored_position(), FormMiniMap::kBoatSpot);
        for (int w = 1; w <= 5; ++w) {
            EXPECT_EQ(entry(w).imgFlag->active_self(), w <= c.boatWorld) << c.highest << " " << w;
            EXPECT_EQ(entry(w).imgLock->active_self(), w > c.boatWorld) << c.highest << " " << w;
        }
    }
}

TEST_F(WorldOverview, ScrollsTheMapOnlyToAReachedWorldAndThenClosesThroughTheBlackCover) {
    // Level 15 lies in world 2, which leaves world 3, starting at level 21, out of reach.
    VariableSystem::LevelMax(15);
    form.Open();
    run(2);
    // An offset that no scroll to a world would produce, so a map that moved by even one step is
    // noticed.
    levelMap.get<RectTransform>()->set_anchored_position({0, -7});
    form.LoadWorld(3);
    run(2.5f);
    EXPECT_EQ(levelMap.get<RectTransform>()->anchored_position(), glm::vec2(0, -7));
    EXPECT_TRUE(root.active_self());
    form.LoadWorld(2);
    // Checked before a frame runs: the map is set at once, one section of 1398 down for world 2,
    // and only the closing takes time.
    EXPECT_EQ(levelMap.get<RectTransform>()->anchored_position(), glm::vec2(0, -1398));
    run(2.5f);
    EXPECT_FALSE(root.active_self());
}

TEST_F(WorldOverview, CountsAReachedWorldsStarsOutOfThirtyAndLeavesOthersAsTheyWere) {
    auto& table = DataCache::dataLevelCache;
    // The table is indexed by level minus one, so these are levels 1 and 10, the two ends of world
    // 1. Their stars add up to 3 + 2 = 5, out of ten levels with three each.
    table[0].Star = 3;
    table[9].Star = 2;
    table[10].Star = 1;  // world 2, not reached
    VariableSystem::LevelMax(10);
    for (int w = 1; w <= 2; ++w) entry(w).SetUp();
    EXPECT_EQ(entry(1).txtCountStar->text(), "5/30");
    EXPECT_FALSE(entry(2).isActive);
    EXPECT_EQ(entry(2).txtCountStar->text(), "-");
}

TEST_F(WorldOverview, PlacesFriendsInTheirWorldsAndClosesThemUpFromTheFourthOn) {
    Object& hub = Object::create("Map");
    auto& map = hub.add<MapController>();
    auto& manager = hub.add<LevelManager>();
    map.levelManager = Ref<LevelManager>(manager);
    MapController::instance = &map;
    Felbo::UserId = "me";
    // Friends are placed only while the social network has the player signed in.
    testing::ScratchFolder folder;
    SaveFolder::choose(folder.path());
    auto network = sandbox::make_local_social();
    Services::install({.social_network = network});
    network->approve();
    // Each pair is a friend's id and level. Levels 3, 5, 7 and 9 fall in world 1 and level 14 in
    // world 2.
    manager.friendData = {{"a", 3}, {"b", 5}, {"c", 7}, {"d", 9}, {"e", 14}};
    form.LoadAvtFriends();
    std::vector<float> xs;
    for (Object* world : {entry(1).objMap.get(), entry(2).objMap.get()})
        for (size_t i = 0; i < world->child_count(); ++i)
            xs.push_back(world->child(i).get<RectTransform>()->anchored_position().x);
    // 30 apart in world 1 until three stand there, then 10; the friend in world 2 also steps by 10.
    std::multiset<float> placed(xs.begin(), xs.end());
    // Counting from firstPosAvt.x = 100, the values fit 100 minus the step times the friends
    // already in that world: 100, 70, 40, then 100 - 3 x 10 = 70 for the fourth, and 100 for the
    // one alone in world 2. A multiset keeps the repeated values and ignores the order of the
    // children.
    EXPECT_EQ(placed, (std::multiset<float>{100, 70, 40, 70, 100}));
    // The step belongs to the form and not to a world, so it stays at 10 after the last friend is
    // placed.
    EXPECT_FLOAT_EQ(form._valueInc, 10);
    form.LoadAvtFriends();  // once per popup
    EXPECT_EQ(entry(1).objMap->child_count(), 4u);
    // The user id and the services are static and outlive the fixture, so they are cleared here to
    // keep later tests from starting signed in.
    Felbo::UserId.clear();
    Services::reset();
}

TEST_F(WorldOverview, AppliesDownloadedMapPiecesOnlyAboveLevelNinety) {
    auto& managers = Object::create("GameManagers").add<GameManagers>();
    // The references and the loaded pieces are parallel lists of one item. A section with idMap 1
    // takes the first piece, so ids count from 1.
    managers.lstMapPrefabReference.assign(1, {});
    managers.lstMapPrefabLoaded = {"worlds/reef/map"};
    Object& map = Object::create("MapLevel");
    auto& level = map.add<MapLevel>();
    std::vector<Object*> holders;
    for (int w = 1; w <= 12; ++w) {
        Object& holder = Object::create("Section" + std::to_string(w), &map);
        Object::create("Placeholder", &holder);
        auto& single = holder.add<MapSingle>();
        single.idMap = 1;
        single.parent = Ref<Object>(holder);
        // The new child is named after its piece, which lets the checks tell a built piece from
        // the placeholder by name alone.
        single.build = [](Object& into, const MapPrefab& piece) { Object::create(piece, &into); };
        level.lstMap.emplace_back(single);
        holders.push_back(&holder);
    }
    // Level 90 is the last one that leaves the built-in sections alone, even for the eleventh
    // world.
    VariableSystem::LevelMax(90);
    level.SpawnMap();
    frame();
    EXPECT_EQ(holders[10]->child(0).name(), "Placeholder");
    // Level 101 is the first of world 11, whose section is holders[10].
    VariableSystem::LevelMax(101);
    level.SpawnMap();
    frame();
    EXPECT_EQ(holders[9]->child(0).name(), "Placeholder");  // the tenth world is built in
    // The piece must replace the placeholder and not join it. The assertion also guards the
    // child(0) read that follows.
    ASSERT_EQ(holders[10]->child_count(), 1u);
    EXPECT_EQ(holders[10]->child(0).name(), "worlds/reef/map");
}

}  // namespace
}  // namespace gb
