// The level map's worlds, buttons, friends' avatars and start boosters.

#include "map/level_manager.h"

#include <gtest/gtest.h>

#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/player_fixture.h"
#include "map/animation_button_level.h"
#include "map/button_level.h"
#include "map/legacy/map_level_number.h"
#include "map/map_level_data.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "social/felbo.h"

namespace gb {
namespace {

// Builds a bare map with a button for each level up to levelLimited, so lstLevel is full from the
// start. Most tests set the saved progress through VariableSystem, call one step of the manager,
// and read the outcome from the buttons, the friends' markers or the race flag. Progress has to be
// set before the call, since the step works from what is saved at that moment. Levels count from 1
// and lstLevel from 0, which button() bridges.
struct LevelMap : testing::PlayerFixture {
    Object& root = Object::create("Map");
    LevelManager& manager = root.add<LevelManager>();

    LevelMap() {
        VariableSystem::Start();
        for (int level = 1; level <= VariableSystem::levelLimited; ++level) {
            Object& button = Object::create(std::to_string(level), &root);
            button.add<RectTransform>();
            auto& b = button.add<ButtonLevel>();
            b.level = level;
            auto& anim = button.add<AnimationButtonLevel>();
            // Three different names, so the animation's playing field tells which state a button
            // was put in.
            anim.idleLock = "lock";
            anim.idleCurrent = "current";
            anim.idleConpleted = "done";
            b.myAnim = Ref<AnimationButtonLevel>(anim);
            manager.lstLevel.emplace_back(b);
        }
        // Makes a plain marker as a child of the level's button, which is where friends_on()
        // looks.
        manager.friendTemplate = [](Object& button, std::string_view id) -> Object& {
            Object& made = Object::create(std::string(id), &button);
            made.add<RectTransform>();
            return made;
        };
    }
    ButtonLevel& button(int level) { return *manager.lstLevel[level - 1]; }
    // Takes every child of the button for a friend, so it holds only for buttons given no other
    // children, and each child needs a RectTransform.
    std::vector<glm::vec2> friends_on(int level) {
        std::vector<glm::vec2> at;
        Object& b = button(level).object();
        for (size_t i = 0; i < b.child_count(); ++i) at.push_back(b.child(i).get<RectTransform>()->anchored_position());
        return at;
    }
};

TEST_F(LevelMap, BuildsAHundredAndTwentyOneWorldsAndFindsTheCurrentOne) {
    struct Case {
        int highest, world;
    };
    // A world holds ten levels, so its number is (level - 1) / 10 + 1 in whole numbers: 10 gives
    // 1, 11 gives 2 and 1210 gives 121. The cases sit on both sides of a boundary and at the far
    // end.
    for (const Case& c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{1210, 121}}) {
        VariableSystem::LevelMax(c.highest);
        manager.CreateWorldData();
        EXPECT_EQ(manager.worldsData.size(), 121u);
        EXPECT_EQ(manager.worldIndex, c.world) << c.highest;
        ASSERT_EQ(manager.lstLevelInmap.size(), 10u);
        // The list starts at the world's first level: for world 2 that is (2 - 1) * 10 + 1 = 11.
        EXPECT_EQ(manager.lstLevelInmap[0]->level, (c.world - 1) * 10 + 1);
    }
    EXPECT_FLOAT_EQ(manager.worldsData[1].posWorldY, 0);
    // worldsData is looked up by world number, counting from 1. World 1 lies at 0 and world 3 two
    // world heights of 1398 below it, at -2796.
    EXPECT_FLOAT_EQ(manager.worldsData[3].posWorldY, -1398 * 2);
}

TEST_F(LevelMap, OpensOnTheHighestLevelsWorldOrTheOneBeforeUntilItsReveal) {
    struct Case {
        int highest;
        bool revealed;
        int world;
    };
    // Level 25 is in world 3, so the map opens on world 2 until that world's reveal is saved, and
    // on world 3 afterwards. World 1 has none before it and opens even without a reveal.
    for (const Case& c : {Case{1, false, 1}, Case{10, false, 1}, Case{11, false, 1}, Case{11, true, 2},
                          Case{25, false, 2}, Case{25, true, 3}, Case{1210, true, 121}}) {
        VariableSystem::LevelMax(c.highest);
        const std::string key = "KeyShowFirstWorld" + std::to_string((c.highest - 1) / 10 + 1);
        // Written for both outcomes because cases share a key: levels 11 and 25 are each tried
        // before and after the reveal.
        Prefs::set_text(key, c.revealed ? "true" : "");
        EXPECT_EQ(LevelManager::OpeningWorld(), c.world) << c.highest << " " << c.revealed;
    }
}

TEST_F(LevelMap, LockedLevelsDoNotAnswerTapsAndOpenOnesShowTheirStars) {
    auto& table = DataCache::dataLevelCache;
    // Called before the rows are written, so that they go over whatever it loads.
    DataCache::GetLevelData();
    // Levels 1 and 2 are won, and level 3 is open without a score, which makes it the current one.
    // With the highest level at 3, level 4 has to come out locked.
    table[0] = {.Level = 1, .Score = 10, .Star = 3, .Open = 1};
    table[1] = {.Level = 2, .Score = 10, .Star = 2, .Open = 1};
    table[2] = {.Level = 3, .Score = 0, .Star = 0, .Open = 1};
    VariableSystem::LevelMax(3);
    manager.LoadLevel();
    EXPECT_TRUE(button(1).isOpen);
    EXPECT_EQ(button(1).myAnim->playing, "done");
    EXPECT_EQ(button(3).myAnim->playing, "current");
    EXPECT_FALSE(button(4).isOpen);
    EXPECT_EQ(button(4).myAnim->playing, "lock");

    Object& holder = Object::create("Stars", &button(2).object());
    for (auto& star : button(2).lstStarOn) star = Ref<Object>(Object::create("Star", &holder));
    Object& glint = Object::create("Glint", button(2).lstStarOn[0].get());
    glint.add<RectTransform>();
    button(2).objStarOn = Ref<Object>(holder);
    // Called directly because the stars were attached only after LoadLevel ran. Two stars light
    // indexes 0 and 1 and leave index 2 off, and the call also sizes the glint under the first
    // star.
    button(2).SetOpenLevel(2);
    EXPECT_TRUE(button(2).lstStarOn[1]->active_self());
    EXPECT_FALSE(button(2).lstStarOn[2]->active_self());
    EXPECT_EQ(glint.get<RectTransform>()->size(), glm::vec2(35, 35));
}

TEST_F(LevelMap, FriendsStandOnTheirLevelsAndABadReplyIsIgnored) {
    Felbo::UserId = "me";
    // Each reply breaks at a different depth: nothing at all, a number for the records, text that
    // isn't JSON, a list at the top, and a single record where a list belongs. None may leave an
    // entry behind.
    for (const char* reply : {"", "{\"records\": 5}", "records, but no JSON {", "[\"records\"]",
                              "{\"records\": {\"FbId\": \"a\", \"Level\": 5}}"})
        manager.CallBackGetInforFriends(reply);
    EXPECT_TRUE(manager.friendData.empty());

    // Records a and b name the same level, one as text and one as a number, and both have to
    // count.
    manager.CallBackGetInforFriends(R"({"records": [{"FbId": "a", "Level": "5"}, {"FbId": "b", "Level": 5},
        {"FbId": "me", "Level": 7}, {"FbId": "c", "Level": 1210}, {"FbId": "", "Level": 3}, {"FbId": "d", "Level": ""},
        7, {"FbId": "e", "Level": 9}]})");
    // Friends sharing a level are spread so that each can be seen: the first stands at (0, 84) and
    // the second 2 further along both axes, at (2, 86).
    EXPECT_EQ(friends_on(5), (std::vector<glm::vec2>{{0, 84}, {2, 86}}));
    EXPECT_TRUE(friends_on(7).empty());  // the player's own record gets no avatar
    EXPECT_EQ(manager.friendData.count("me"), 1u);
    // The last level gets no avatar although record c names it.
    EXPECT_TRUE(friends_on(1210).empty());
    EXPECT_FALSE(manager.friendData.contains("e"));  // reading stops at a record that is no object
    // UserId is shared by the whole program, so it is cleared to keep this id from reaching later
    // tests.
    Felbo::UserId.clear();
}

TEST_F(LevelMap, TheRaceFlagStandsOnTheNextRaceAndGoesAfterTheLast) {
    auto& game = Object::create("GameManagers").add<GameManagers>();
    game.lstRaceTournament = {{.beginLevel = 23}, {.beginLevel = 40}};
    Object& flag = Object::create("Flag", &root);
    manager.raceTournamentFlag = Ref<RectTransform>(flag.add<RectTransform>());
    struct Case {
        int saved, highest, flagLevel;  // flagLevel 0: hidden
    };
    // Past its race the flag moves on to the first race ahead; with none ahead it stays on its race.
    for (const Case& c : {Case{23, 10, 23}, Case{23, 30, 40}, Case{40, 45, 40}, Case{-1, 30, 0}}) {
        // With 23 saved and level 30 reached, the race at 23 is past and 40 is the first ahead. A
        // saved -1 means no flag, so it stays hidden at level 30 even though the race at 40 is
        // still to come.
        VariableSystem::RaceTournamentFlagLevel(c.saved);
        VariableSystem::LevelMax(c.highest);
        manager.SetRaceTournamentFlagOnMap();
        EXPECT_EQ(flag.active_self(), c.flagLevel > 0) << c.saved << " " << c.highest;
        // For a hidden flag the parent isn't checked: button(0) would index before the start of
        // the list.
        if (c.flagLevel > 0) {
            EXPECT_EQ(flag.parent(), &button(c.flagLevel).object()) << c.saved << " " << c.highest;
        }
    }
    // Walks the flag through the list by hand: 23 moves to 40, and 40, having no successor,
    // becomes -1 and hides the flag.
    VariableSystem::RaceTournamentFlagLevel(23);
    manager.UpLevelFlagRaceTournament();
    EXPECT_EQ(VariableSystem::RaceTournamentFlagLevel(), 40);
    EXPECT_EQ(flag.parent(), &button(40).object());
    manager.UpLevelFlagRaceTournament();
    EXPECT_EQ(VariableSystem::RaceTournamentFlagLevel(), -1);
    EXPECT_FALSE(flag.active_self()) << "no race is left to flag";
}

TEST_F(LevelMap, AFileWithoutABoosterKeepsTheOneReadBefore) {
    auto& data = root.add<MapLevelData>();
    data.ProcessGameDataFromXML(R"(<map><properties><property name="BOOST_1" value="2"/>
        <property name="BOOST_2" value="-3"/><property name="BOOST_3" value="5"/><property name="BOOST_4" value="x"/>
        </properties></map>)");
    // The slots run from BOOST_1 to BOOST_4. A negative value is kept as read, and the unreadable
    // "x" leaves its slot at 0.
    EXPECT_EQ(data.Boosters, (std::array<int, 4>{2, -3, 5, 0}));
    data.ProcessGameDataFromXML(R"(<map><property name="BOOST_1" value="9"/></map>)");
    // The same component reads a second file that names only BOOST_1, so 2 becomes 9 while -3 and
    // 5 carry over. The property is found here even without a properties element around it.
    EXPECT_EQ(data.Boosters, (std::array<int, 4>{9, -3, 5, 0}));
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST_F(LevelMap, ALevelLabelReadsItsParentsNumberAndSitsCentred) {
    struct Case {
        const char* parent;
        const char* text;
        float x;
    };
    // The shift depends on the digits and not only on how many there are: "1" moves by +kNudge and
    // "7" not at all, while "26" moves by -kNudge and "11" not at all.
    for (const Case& c : {Case{"Level1", "1", MapLevelNumber::kNudge}, Case{"Level11", "11", 0}, Case{"Level7", "7", 0},
                          Case{"Level26", "26", -MapLevelNumber::kNudge}}) {
        Object& parent = Object::create(c.parent);
        Object& label = Object::create("Label", &parent);
        auto& text = label.add<Text>();
        // Added beside the Text it fills and under a parent that already has its name, as it needs
        // both.
        label.add<MapLevelNumber>();
        frame();
        EXPECT_EQ(text.text(), c.text) << c.parent;
        EXPECT_NEAR(label.local_position().x, c.x, 1e-6f) << c.parent;
    }
}

}  // namespace
}  // namespace gb
