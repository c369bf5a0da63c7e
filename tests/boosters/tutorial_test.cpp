// The level tutorials: how a script's values and faults are read, which levels run one and their hints, and the
// runner in the level scene, turn by turn, with the taps, faults and mini games that used to put it out of step.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../level/level_file.h"
#include "../level/level_fixture.h"
#include "boosters/tutorial/tutorial_factory.h"
#include "boosters/tutorial_manager.h"
#include "data/download/game_managers.h"
#include "level/game_play.h"
#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gb {
namespace {

using nlohmann::json;

// Builds tutorial scripts as JSON and checks them twice: as text given to the loader, and as files
// that the level scene runs. The helpers nest, with table_of inside turn_of inside script_of, so a
// test states just what matters to it. For a run, write_script must come before play_level, since
// loading the level reads the script. The runner's tutorial.Index is the turn to show next, so it
// is already 1 while the first turn is on the screen.
json table_of(int id) {
    return {{"idTable", id},        {"isChangeImg", false}, {"indexImgLoad", 0},
            {"isChangePos", false}, {"anchorPosX", 0},      {"anchorPosY", 0}};
}

// An index of -1 leaves a piece out: its flag is false and a table, hand or arrow gets no object.
// For example, turn_of(false, false, -1, 1, 2) has table 1 and hand 2, with no mask or arrow.
// indexMask is written in either case, as 0 when there is no mask.
json turn_of(bool raycast, bool block, int mask = -1, int table = -1, int hand = -1, int arrow = -1) {
    json t = {{"isRaycast", raycast},           {"isHaveMask", mask >= 0},   {"isBlockShoot", block},
              {"indexMask", std::max(mask, 0)}, {"isHaveTable", table >= 0}, {"isHaveHand", hand >= 0},
              {"isHaveArrow", arrow >= 0}};
    if (table >= 0) t["table"] = table_of(table);
    if (hand >= 0) t["hand"] = {{"indexAnim", hand}};
    if (arrow >= 0) t["arrow"] = {{"indexShow", arrow}};
    return t;
}

json script_of(json turns, int index = 0, int complete = -1) {
    // The count is taken before turns is moved from. A complete of -1 means that the script ends
    // after its last turn, so two turns give indexComplete 2.
    const int n = complete < 0 ? static_cast<int>(turns.size()) : complete;
    return {{"tutorial", {{"index", index}, {"indexComplete", n}, {"turn", std::move(turns)}}}};
}

// ---- Reading ----

TEST(TutorialScript, ValuesAreReadFromTheirTextForm) {
    // One value is put into a bool, an int and a float field, and each field reads it by its own
    // rule.
    struct Case {
        json value;
        bool asBool;
        int asInt;
        float asFloat;
    };
    // The rows show the limits: the number 1 is not true, 2.5 as an int gives 0 instead of 2, and
    // "1,5" gives 0 as a float because a comma is no decimal point. Spaces around a value do not
    // matter.
    const Case cases[] = {
        {true, true, 0, 0}, {"True", true, 0, 0},  {" TRUE ", true, 0, 0}, {"yes", false, 0, 0},    {1, false, 1, 1},
        {"3", false, 3, 3}, {2.5, false, 0, 2.5f}, {"1,5", false, 0, 0},   {" -4 ", false, -4, -4}, {"x", false, 0, 0},
    };
    for (const Case& c : cases) {
        json turn = turn_of(false, false, -1, 0);
        turn["isRaycast"] = c.value;
        turn["indexMask"] = c.value;
        turn["table"]["anchorPosX"] = c.value;
        const auto read = TutorialFactory::LoadTutorialData(script_of(json::array({turn})).dump());
        // An unreadable value such as "x" becomes false or 0 and the script still loads; a missing
        // key is what gets it refused.
        ASSERT_TRUE(read) << c.value;
        const auto& t = read->lstTurn.at(0);
        EXPECT_EQ(t.isRaycast, c.asBool) << c.value;
        EXPECT_EQ(t.indexMask, c.asInt) << c.value;
        EXPECT_FLOAT_EQ(t.tableTut->anchorPosX, c.asFloat) << c.value;
        EXPECT_FALSE(t.handTut || t.arrowTut) << "only what the flags name is read";
    }
}

TEST(TutorialScript, AMissingKeyOrTurnIsRefusedWithTheKeyNamed) {
    struct Case {
        const char* what;
        // Breaks a good script in one place; named is the key that the log line must then mention.
        std::function<void(json&)> damage;
        const char* named;
    };
    const Case cases[] = {
        {"no top object", [](json& s) { s.erase("tutorial"); }, "tutorial"},
        {"no turn list", [](json& s) { s["tutorial"].erase("turn"); }, "turn"},
        {"a turn flag", [](json& s) { s["tutorial"]["turn"][0].erase("isBlockShoot"); }, "isBlockShoot"},
        {"the table of a table turn", [](json& s) { s["tutorial"]["turn"][0].erase("table"); }, "table"},
        {"a table key", [](json& s) { s["tutorial"]["turn"][0]["table"].erase("indexImgLoad"); }, "indexImgLoad"},
        {"the hand's index", [](json& s) { s["tutorial"]["turn"][1]["hand"] = json::object(); }, "indexAnim"},
        {"an end beyond the turns", [](json& s) { s["tutorial"]["indexComplete"] = 3; }, "indexComplete"},
    };
    for (const Case& c : cases) {
        // The cases count on this shape: turn 0 has the table, turn 1 the hand, and with two turns
        // an indexComplete of 3 lies beyond the end.
        json script = script_of(json::array({turn_of(true, true, -1, 0), turn_of(false, false, -1, -1, 2)}));
        // The whole script must load first, so that the refusal below can come from the damage
        // alone.
        ASSERT_TRUE(TutorialFactory::LoadTutorialData(script.dump()));
        c.damage(script);
        std::string line;
        log::set_listener([&](log::Level, std::string_view l) { line = l; });
        EXPECT_FALSE(TutorialFactory::LoadTutorialData(script.dump(), "Tutorial/tutlv_9")) << c.what;
        // The listener writes to the local variable line, so it is taken off before that variable
        // goes out of scope.
        log::set_listener({});
        EXPECT_NE(line.find(c.named), std::string::npos) << c.what << ": " << line;
        EXPECT_NE(line.find("Tutorial/tutlv_9"), std::string::npos) << c.what;
    }
}

TEST(TutorialScript, LevelsAndHints) {
    TutorialManager runner;
    // The levels sit at the edges of the ranges: 18 has a tutorial, 19 has none, 20 and 22 have
    // one, 23 and 30 have none, 31 has one, 32 none.
    for (int level : {1, 18, 20, 22, 31, 801}) EXPECT_TRUE(runner.LevelHasTutorial(level)) << level;
    for (int level : {0, 19, 23, 30, 32, 802}) EXPECT_FALSE(runner.LevelHasTutorial(level)) << level;
    // The second argument is the turn, counted from 0. The result is empty when the turn has no
    // hint or the level has no tutorial.
    EXPECT_EQ(TutorialFactory::HintKey(5, 2), Key::TapTheDynamiteToCallRedAlfred);
    EXPECT_EQ(TutorialFactory::HintKey(421, 0),
              Key::CheckOutThePufferFishCautionItBecomesDangerouslySpikyEveryOtherShot);
    EXPECT_FALSE(TutorialFactory::HintKey(5, 1)) << "the turn that waits for the full item says nothing";
    EXPECT_FALSE(TutorialFactory::HintKey(19, 0));
}

// Every shipped script reads, every hinted turn has a table, and every index names a piece the scene has.
TEST(TutorialScript, EveryShippedScriptFitsTheScene) {
    TutorialManager levels;
    for (int level = 1; level <= 810; ++level) {
        if (!levels.LevelHasTutorial(level)) continue;
        const std::string name = "Tutorial/tutlv_" + std::to_string(level);
        const auto text = Resources::text(name);
        ASSERT_TRUE(text) << name;
        const auto read = TutorialFactory::LoadTutorialData(*text, name);
        ASSERT_TRUE(read) << name;
        // A script whose Index equals IndexComplete would end at its first step without showing a
        // turn.
        EXPECT_LT(read->Index, read->IndexComplete) << name;
        for (size_t k = 0; k < read->lstTurn.size(); ++k) {
            const auto& turn = read->lstTurn[k];
            EXPECT_EQ(turn.isHaveTable, TutorialFactory::HintKey(level, static_cast<int>(k)).has_value())
                << name << " turn " << k << ": a table exactly where a hint is";
            // This limit and the ones below are inclusive: 8 is the highest mask index allowed, 1
            // the highest table id.
            EXPECT_LE(turn.indexMask, 8) << name;
            if (turn.tableTut) {
                EXPECT_LE(turn.tableTut->idTable, 1) << name;
            }
            if (turn.handTut) {
                EXPECT_LE(turn.handTut->indexAnim, 8) << name;
            }
            if (turn.arrowTut) {
                EXPECT_LE(turn.arrowTut->indexShow, 5) << name;
            }
            // The picture index counts just when isChangeImg is set; otherwise it may hold
            // anything.
            if (turn.tableTut && turn.tableTut->isChangeImg) {
                EXPECT_LE(turn.tableTut->indexImgLoad, 32) << name;
            }
        }
    }
}

// ---- The runner in the level scene ----

struct TutorialRun : testing::LevelFixture {
    std::filesystem::path folder = testing::own_folder("tutorial-run");

    void TearDown() override {
        // The override folder is static; left in place, it would feed this test's scripts to later
        // tests instead of the shipped ones.
        Resources::set_override_folder({});
        LevelFixture::TearDown();
    }
    // Puts the script where the resource name Tutorial/tutlv_<level> will find it, ahead of the
    // shipped one. Levels without a written script, such as 5, 10 and 11 in the tests below, run
    // their shipped script.
    void write_script(int level, const json& script) {
        std::filesystem::create_directories(folder / "Tutorial");
        std::ofstream(folder / "Tutorial" / ("tutlv_" + std::to_string(level) + ".json")) << script.dump();
        Resources::set_override_folder(folder);
    }
    // The level up to its first turn, shown after the ready-go and the step's wait, its table come to rest.
    void play_level(int level) {
        load_level(20, 3, level);
        // Loading replaces the level, so the raw pointer is fetched again here; a runner kept from
        // an earlier load must not be used.
        runner = play->tutorialManager.get();
        ASSERT_TRUE(runner);
        start_playing();
        run(1);
    }
    bool shown(const std::vector<Ref<Object>>& list, size_t i) { return list.at(i)->active_self(); }
    bool catches_taps() { return runner->ObjTutorial->get<Image>()->raycast_target; }
    TutorialManager* runner = nullptr;
};

TEST_F(TutorialRun, ShowsEachTurnOnItsStepThenEnds) {
    // Turn 0 blocks shots, catches taps and shows mask 7, table 0 and arrow 0. Turn 1 does neither
    // and shows table 1 and hand 2, so each piece has to change between the two.
    write_script(31, script_of(json::array({turn_of(true, true, 7, 0, -1, 0), turn_of(false, false, -1, 1, 2)})));
    play_level(31);
    ASSERT_TRUE(runner->isHaveTutorial);
    EXPECT_TRUE(runner->ObjTutorial->active_self());
    EXPECT_TRUE(runner->isBlockShoot && runner->isHaveTable && catches_taps());
    EXPECT_TRUE(shown(runner->masks, 7) && shown(runner->lstArrow, 0));
    EXPECT_EQ(runner->lstTxtInfors[0]->text(),
              TutorialFactory::GetString(Key::AvoidSpikeBubblesTheyWillPopAnyUnmatchedBubblesThatTouchThem));

    runner->OnClicked();
    EXPECT_TRUE(runner->isBlockShoot) << "blocked while the step waits";
    run(0.5f);
    // Turn 1 has a table, with id 1, yet the runner's isHaveTable is false here: the flag does not
    // simply repeat the turn's own isHaveTable.
    EXPECT_FALSE(runner->isBlockShoot || runner->isHaveTable || catches_taps());
    EXPECT_FALSE(shown(runner->masks, 7) || shown(runner->lstArrow, 0)) << "the last turn's pieces go";
    EXPECT_TRUE(shown(runner->lstHand, 2));

    // Turn 1 does not catch taps, so the step is asked for directly. Index is then 2, equal to
    // indexComplete, and the tutorial ends.
    runner->ShowTutorial();
    run(0.5f);
    EXPECT_FALSE(runner->isHaveTutorial || runner->isBlockShoot);
    EXPECT_FALSE(runner->ObjTutorial->active_self());
    EXPECT_FALSE(shown(runner->lstHand, 2));
    runner->ShowTutorial();  // the level's later moments find no tutorial
    run(0.5f);
    EXPECT_FALSE(runner->ObjTutorial->active_self());
}

// A second tap while a step waits used to show two turns at once and leave the script out of step with the level.
TEST_F(TutorialRun, ASecondTapWhileAStepWaitsIsIgnored) {
    // Three turns leave room for a wrong extra step: it would take Index to 3 and end the
    // tutorial.
    write_script(31,
                 script_of(json::array({turn_of(true, true, -1, 0), turn_of(true, true, -1, 0), turn_of(true, true)})));
    play_level(31);
    ASSERT_EQ(runner->tutorial.Index, 1);
    runner->OnClicked();
    runner->OnClicked();
    // After 0.2 s the first step is still waiting, so the third tap is ignored too. Three taps
    // make one step, from 1 to 2.
    run(0.2f);
    runner->OnClicked();
    run(1);
    EXPECT_EQ(runner->tutorial.Index, 2);
    EXPECT_TRUE(runner->isHaveTutorial);
}

TEST_F(TutorialRun, AScriptStartingAtItsEndEndsAtTheFirstStep) {
    // Index 1 with indexComplete 1 is a script the loader accepts, as the end is not beyond its
    // single turn; nothing is left to show.
    write_script(31, script_of(json::array({turn_of(true, true, -1, 0)}), 1, 1));
    play_level(31);
    EXPECT_FALSE(runner->isHaveTutorial || runner->isBlockShoot);
}

// Indexes the scene lacks used to be taken on trust; now the tutorial ends, and says why.
TEST_F(TutorialRun, AnIndexTheSceneLacksEndsTheTutorial) {
    // Each turn has one index beyond the limits the shipped scripts keep: mask 42, table 5, hand
    // 40 and arrow 9.
    for (const json& bad : {turn_of(true, true, 42), turn_of(true, true, -1, 5), turn_of(true, true, -1, -1, 40),
                            turn_of(true, true, -1, -1, -1, 9)}) {
        write_script(31, script_of(json::array({bad})));
        play_level(31);
        EXPECT_FALSE(runner->isHaveTutorial || runner->isBlockShoot) << bad;
        EXPECT_FALSE(runner->ObjTutorial->active_self()) << bad;
        bool told = false;
        for (const auto& line : logged()) told = told || line.find("the scene lacks") != std::string::npos;
        EXPECT_TRUE(told) << bad;
    }
}

TEST_F(TutorialRun, AMissingOrBrokenScriptRunsNoTutorial) {
    // The script has an index but no indexComplete and no turns, so the loader refuses it and the
    // level plays on without a tutorial.
    write_script(31, json::object({{"tutorial", {{"index", 0}}}}));
    play_level(31);
    EXPECT_FALSE(runner->isHaveTutorial || runner->isBlockShoot);
    // CreateFile takes the bare name and adds the folder itself, which is why the log is searched
    // for "Tutorial/tutlv_none".
    EXPECT_FALSE(runner->CreateFile("tutlv_none"));
    bool told = false;
    for (const auto& line : logged()) told = told || line.find("Tutorial/tutlv_none") != std::string::npos;
    EXPECT_TRUE(told);
}

// A mini game plays its own board whatever level the player is on; its tutorial flag used to stay set for good.
TEST_F(TutorialRun, AnIslandMiniGameHasNoTutorial) {
    load_level(20, 3, 5);
    runner = play->tutorialManager.get();
    // Level 5 has a tutorial of its own. The flag is set after loading, so CreateTutorialData is
    // called again by hand to decide anew.
    play->isMiniGameYourIsland = true;
    runner->isHaveTutorial = false;
    runner->CreateTutorialData();
    EXPECT_FALSE(runner->isHaveTutorial);
    runner->ShowTutorial();
    run(0.5f);
    EXPECT_FALSE(runner->isBlockShoot);
}

// Below level 14 a card shows the scene's picture; from 14 on, pictures wait for the download and the mark shows
// until it has arrived.
TEST_F(TutorialRun, ACardShowsItsPictureOrTheNotLoadedMark) {
    play_level(11);
    ASSERT_TRUE(runner->isHaveTable);
    EXPECT_TRUE(runner->imgInfor->object().active_self());
    EXPECT_FALSE(runner->objSpriteTutorialNotLoad->active_self());
    EXPECT_EQ(runner->imgInfor->sprite, runner->lstSprInfor.at(6)) << "the script's picture, the iron bubble";

    // Without a download manager the picture cannot arrive, so the mark has to stay for as long as
    // the card shows.
    ASSERT_FALSE(GameManagers::Instance()) << "this level scene downloads nothing";
    json card = turn_of(true, true, -1, 0);
    card["table"]["isChangeImg"] = true;
    card["table"]["indexImgLoad"] = 3;
    write_script(31, script_of(json::array({card})));
    play_level(31);
    ASSERT_TRUE(runner->isHaveTable);
    EXPECT_FALSE(runner->imgInfor->object().active_self());
    EXPECT_TRUE(runner->objSpriteTutorialNotLoad->active_self());
}

TEST_F(TutorialRun, LevelTenMovesOnOnce18SecondsAfterTheSecondCombine) {
    play_level(10);
    ASSERT_TRUE(runner->isHaveTutorial);
    const int index = runner->tutorial.Index;
    // Setting the count stands in for two real combines. The checks at 17.5 s and 19 s lie on
    // either side of the 18-second wait.
    runner->countCombined = 2;
    run(17.5f);
    EXPECT_EQ(runner->tutorial.Index, index);
    run(1.5f);
    EXPECT_EQ(runner->tutorial.Index, index + 1);
    // The count is still 2 and more than another 18 s go by, so a wait that started again would
    // move Index a second time.
    run(20);
    EXPECT_EQ(runner->tutorial.Index, index + 1);
}

TEST_F(TutorialRun, ReplayingALevelRunsItsTutorialAgain) {
    play_level(5);
    ASSERT_TRUE(runner->isHaveTutorial);
    EXPECT_EQ(runner->tutorial.Index, 1);
    runner->OnClicked();
    run(0.5f);
    EXPECT_EQ(runner->tutorial.Index, 2);
    // The second load must start from the script's beginning: Index goes from 2 back to 1 and the
    // first turn shows again.
    play_level(5);
    EXPECT_TRUE(runner->isHaveTutorial);
    EXPECT_EQ(runner->tutorial.Index, 1);
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

// A lesson still on the screen when the level ends used to show its strip over the win screen and the offer.
TEST_F(TutorialRun, ItsPiecesHideWhileTheLevelStandsWonOrLost) {
    write_script(31, script_of(json::array({turn_of(false, false, -1, 1), turn_of(false, false, -1, 1)})));
    play_level(31);
    ASSERT_TRUE(runner->isHaveTutorial);
    const auto* group = runner->object().get<CanvasGroup>();
    ASSERT_TRUE(group);
    struct Case {
        GameState state;
        bool shown;
    };
    // Hidden and visible states alternate, so each of the later cases must undo what the one
    // before it set.
    for (auto [state, visible] : {Case{GameState::Win, false}, Case{GameState::Playing, true},
                                  Case{GameState::GameOver, false}, Case{GameState::Tutorial, true}}) {
        // The field is written directly, without set_GameStatus, so the runner has to notice the
        // new state by itself within 0.1 s.
        play->gameStatus = state;
        run(0.1f);
        EXPECT_EQ(group->alpha(), visible ? 1.0f : 0.0f) << GameStateName(state);
        // Alpha alone is not enough: an invisible group that still blocked raycasts would swallow
        // taps meant for what lies under it.
        EXPECT_EQ(group->blocks_raycasts, visible) << GameStateName(state);
    }
}

}  // namespace
}  // namespace gb
