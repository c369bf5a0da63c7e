// The playground's daily games: limits by level and VIP tier, the games started, the new day's reset, and what a
// started game remembers.

#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "island/buildings/play_ground_island.h"
#include "island/info/ui_benefit_over_time.h"
#include "island/island_fixture.h"
#include "island/minigame/legacy/ui_random_mini_game.h"
#include "island/minigame/ui_mini_game.h"
#include "level/level_data.h"
#include "ui/timers/new_day_count_down_time.h"

namespace gb {
namespace {

// Follows the playground's turns from the table to a started game, on a table small enough to
// check by hand. A mode's saved pair holds the games started in x and the day's limit in y. Level
// and VIP tier choose the limit, a new day clears x, and starting a game adds to it. The fixture
// clears the store, so each test saves the level it needs before Init().
struct Playground : IslandFixture {
    // A gift reads mode, turns a day, payout a game. RainBow gives 1 turn at level 1 and 3 at
    // level 2, doubled for VIP players, and pays 2. The modes left out serve the tests of unlisted
    // ones.
    BenefitPlayGame t = [] {
        BenefitPlayGame g;
        g.LevelUnlock = 31;
        g.Stars = {{"", 60}, {"", 180}};
        g.Normals = {{"", {{BoostType::RainBow, 1, 2}, {BoostType::ShowMoreWay, 2, 1}}},
                     {"", {{BoostType::RainBow, 3, 2}, {BoostType::ShowMoreWay, 4, 1}}}};
        g.Vips = {{"", {{BoostType::RainBow, 2, 2}, {BoostType::ShowMoreWay, 4, 1}}},
                  {"", {{BoostType::RainBow, 6, 2}, {BoostType::ShowMoreWay, 8, 1}}}};
        return g;
    }();
    // The building points at the fixture's table, which has to outlive it. Init() is left to the
    // caller, as some tests need the manager's first frame to do the setup.
    PlayGroundIsland& ground() {
        auto& b = Object::create("Playground").add<PlayGroundIsland>();
        b.Data = &t;
        b.PlayGameNormals = t.Normals;
        b.PlayGameVips = t.Vips;
        manager->playGroundIsland = Ref<PlayGroundIsland>(b);
        return b;
    }
};

TEST_F(Playground, LimitsFollowTheLevelAndKeepTheGamesStarted) {
    VariableSystem::PlayGroundLevel(1);
    // One game started out of one. Level 2 raises the pair to (1, 3) and the VIP tier to (1, 6); x
    // never changes.
    VariableSystem::RainbowTurnYourIsland({1, 1});
    auto& b = ground();
    b.Init();
    EXPECT_EQ(VariableSystem::RainbowTurnYourIsland(), glm::vec2(1, 1));
    EXPECT_EQ(VariableSystem::GodseaTurnYourIsland(), glm::vec2(0, 0)) << "a mode without a limit gets no pair";
    VariableSystem::PlayGroundLevel(2);
    b.ResetInformation();
    EXPECT_EQ(VariableSystem::RainbowTurnYourIsland(), glm::vec2(1, 3)) << "more games at once, the used one kept";
    manager->IsVip = true;
    b.ResetInformation();
    EXPECT_EQ(VariableSystem::RainbowTurnYourIsland(), glm::vec2(1, 6));
}

TEST_F(Playground, ANewDayGivesTheTurnsBackOnceTheBuildingsAreSetUp) {
    VariableSystem::PlayGroundLevel(1);
    VariableSystem::RainbowTurnYourIsland({1, 1});
    // With 0 saved, the fixture's date counts as a new day.
    Prefs::set_int("IslandNewDay", 0);
    auto& b = ground();
    Object& day = Object::create("NewDay");
    auto& newDay = day.add<NewDayCountDownTime>();
    newDay.SetKey("IslandNewDay");
    newDay.EventNewDay.add([&b] { b._ResetDataNewDay(); });
    // Kept inactive so that the signal can't come before the buildings are set up; the reset would
    // find no limits to restore.
    day.set_active(false);
    manager->newDay = Ref<NewDayCountDownTime>(newDay);
    frame();  // the manager's first frame sets the buildings up, then starts the signal
    EXPECT_EQ(VariableSystem::RainbowTurnYourIsland(), glm::vec2(0, 1));
}

TEST_F(Playground, TheResetWaitsForABuiltPlayground) {
    // No level is saved, so the playground isn't built, and neither Init() nor the reset may touch
    // this pair.
    VariableSystem::RainbowTurnYourIsland({1, 1});
    auto& b = ground();
    b.Init();
    b._ResetDataNewDay();
    EXPECT_EQ(VariableSystem::RainbowTurnYourIsland(), glm::vec2(1, 1));
}

TEST_F(Playground, AStartedGameSpendsATurnAndRemembersItsPayout) {
    VariableSystem::PlayGroundLevel(1);
    // Unlike the fixture's LevelMax of 40, so the last check in the loop shows that Start() moved
    // it.
    VariableSystem::levelCurrent = 12;
    // An instance may already exist, and is then used as it is.
    if (!GameManagers::Instance()) Object::create("GameManagers").add<GameManagers>();
    auto& b = ground();
    b.Init();
    struct Case {
        BoostType mode;
        int payout;
    };
    // A mode the level does not list pays nothing rather than taking a booster away.
    const Case cases[] = {{BoostType::RainBow, 2}, {BoostType::ThreeBallShow, 0}};
    for (const Case& c : cases) {
        minigame::Start(c.mode, 0);
        EXPECT_EQ(GameManagers::Instance()->YourIslandNumberBenefit, c.payout);
        EXPECT_EQ(minigame::Turns(c.mode).x, 1);
        const std::string mode = VariableSystem::MiniGameMode();
        // rfind from position 0 tests for a leading match; the variant's number that follows is
        // left open.
        EXPECT_EQ(mode.rfind(std::string(minigame::Prefix(c.mode)), 0), 0u) << mode;
        EXPECT_EQ(VariableSystem::levelCurrent, VariableSystem::LevelMax()) << "no rules of the map's last level";
    }
}

// The unfinished random mode starts nothing and explains itself with its own icon.
TEST_F(Playground, TheRandomRowOnlyExplainsItself) {
    VariableSystem::PlayGroundLevel(1);
    ground().Init();
    auto& info = Object::create("Information").add<UIPlayGroundInformation>();
    // The row switches on the icon at index 4, so the list needs all five.
    for (int i = 0; i < 5; ++i) info.lstIcon.emplace_back(Object::create("Icon", &info.object()));
    auto& row = Object::create("Random").add<UIRandomMiniGame>();
    row.uiInformation = Ref<UIPlayGroundInformation>(info);
    row.Init(1, false, 1, 0);
    row._PlayClick();
    EXPECT_EQ(VariableSystem::MiniGameMode(), "None");
    row._InformationClick();
    EXPECT_TRUE(info.isOpened);
    EXPECT_TRUE(info.lstIcon[4]->active_self());
    EXPECT_FALSE(info.lstIcon[1]->active_self());
    EXPECT_EQ(info.strGift, "Mỗi lượt chơi bạn sẽ nhận được 0 random");
}

TEST_F(Playground, EveryModeHasItsLevelFiles) {
    for (BoostType mode : {BoostType::Dragon, BoostType::RainBow, BoostType::ThreeBallShow, BoostType::ShowMoreWay})
        for (int variant = 1; variant <= minigame::Variants(mode); ++variant) {
            // The loader takes no argument and reads the saved mode, so this must come first.
            // Variants count from 1 up to and including Variants(mode).
            VariableSystem::MiniGameMode(std::string(minigame::Prefix(mode)) + std::to_string(variant));
            EXPECT_TRUE(LevelData::LoadDataFromXMLMiniGame()) << VariableSystem::MiniGameMode();
        }
}

}  // namespace
}  // namespace gb
