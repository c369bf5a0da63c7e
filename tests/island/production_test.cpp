// A producing building's storages on a manual clock: periods capped at the storage, the catch-up after time away,
// the harvest into the player's stocks, and the levels that the table leaves out.

#include <gtest/gtest.h>

#include "island/buildings/castle_island.h"
#include "island/island_fixture.h"

namespace gb {
namespace {

struct Production : IslandFixture {
    BenefitOverTimeScriptableObject t = table({50, 150}, 100, 10, 60);
    static int gold() { return VariableSystem::GoldLighthouse(); }
    // Leaves the island and opens it again.
    void reopen() {
        Loop::shut_down();
        manager = &Object::create("YourIslandManager").add<YourIslandManager>();
    }
};

TEST_F(Production, APeriodAddsItsAmountUpToTheCapAndThenTheTimerStops) {
    VariableSystem::LightHouseLevel(1);
    VariableSystem::GoldLighthouse(95);
    auto& b = lighthouse(t);
    b.Init();
    run(60.2f);
    EXPECT_EQ(gold(), 100);
    EXPECT_FALSE(b.goldCountDown->isRun);
    run(61);
    EXPECT_EQ(gold(), 100);
}

TEST_F(Production, TimeAwayAddsEveryPeriodThatEnded) {
    VariableSystem::LightHouseLevel(1);
    struct Case {
        double pastEnd;
        int now, next;  // at once, and on the next frame
    };
    // 3.5 periods: three at once and the one that ended at the saved end on the next frame.
    const Case cases[] = {{3.5 * 60, 30, 40}, {0.5 * 60, 0, 10}};
    for (const Case& c : cases) {
        VariableSystem::GoldLighthouse(0);
        Prefs::erase("LightHouseGoldCountDown");
        lighthouse(t).Init();  // the first start saves the end of the first period
        reopen();
        away(60 + c.pastEnd);
        auto& b = lighthouse(t);
        b.Init();
        EXPECT_EQ(gold(), c.now) << c.pastEnd;
        frame();
        frame();
        EXPECT_EQ(gold(), c.next) << c.pastEnd;
        EXPECT_NEAR(b.goldCountDown->countDownTime, 60, 1) << "a fresh full period";
        reopen();
    }
}

TEST_F(Production, ACatchUpStopsAtTheCap) {
    VariableSystem::LightHouseLevel(1);
    lighthouse(t).Init();
    reopen();
    away(60 * 30);
    auto& b = lighthouse(t);
    b.Init();
    EXPECT_EQ(gold(), 100);
    frame();
    EXPECT_EQ(gold(), 100);
}

TEST_F(Production, AHarvestPaysEverythingAndRestartsAFullStorage) {
    VariableSystem::LightHouseLevel(1);
    VariableSystem::GoldLighthouse(100);
    VariableSystem::TelescopeLighthouse(3);
    Prefs::set_int("TutorialGetBenefitLightHouse", 1);
    auto& b = lighthouse(t);
    b.Init();
    frame();
    const int coins = VariableSystem::Coins();
    const int telescopes = Prefs::get_int("ShowMoreWay", 0);
    b._GetBenefitOverTime();
    settle();
    EXPECT_EQ(VariableSystem::Coins(), coins + 100);
    EXPECT_EQ(Prefs::get_int("ShowMoreWay", 0), telescopes + 3);
    EXPECT_EQ(gold(), 0);
    EXPECT_TRUE(b.goldCountDown->isRun);
    EXPECT_NEAR(b.goldCountDown->countDownTime, 60, 1);
}

TEST_F(Production, TheCastlesMinutesBecomeUnlimitedLives) {
    BenefitOverTimeScriptableObject castle = t;
    for (auto* rows : {&castle.Normals, &castle.Vips})
        for (auto& row : *rows) row.lstGift[0].Type = BoostType::UnLimitTimePlay;
    VariableSystem::CastleLevel(1);
    VariableSystem::UnlimitedTimeCastle(30);
    Object& o = Object::create("Castle");
    auto& b = o.add<CastleIsland>();
    b.Data = &castle;
    b.Setup();
    b.Init();
    const int coins = VariableSystem::Coins();
    b._GetBenefitOverTime();
    settle();
    EXPECT_EQ(VariableSystem::UnlimitedTimeCastle(), 0);
    EXPECT_EQ(VariableSystem::Coins(), coins);
}

// A level beyond the table produces by its last entry; a product the level leaves out is neither started, shown
// nor harvested.
TEST_F(Production, LevelsAndProductsTheTableLeavesOut) {
    BenefitOverTimeScriptableObject partial = t;
    partial.Normals[1].lstGift.pop_back();  // level 2 lists no coins
    VariableSystem::LightHouseLevel(5);
    auto& beyond = lighthouse(partial);
    beyond.Init();
    ASSERT_EQ(beyond.lstBenefit.size(), 1u);
    EXPECT_FALSE(beyond.goldCountDown->isRun);
    VariableSystem::GoldLighthouse(40);
    const int coins = VariableSystem::Coins();
    beyond._GetBenefitOverTime();
    settle();
    EXPECT_EQ(VariableSystem::Coins(), coins);
    EXPECT_EQ(VariableSystem::GoldLighthouse(), 40);
}

}  // namespace
}  // namespace gb
