// Building and upgrading: the unlock by the player's level, the offer while the stars suffice, the step itself,
// and the refresh that follows.

#include <gtest/gtest.h>

#include "island/island_fixture.h"
#include "platform/ui/text.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

struct Buildings : IslandFixture {
    BenefitOverTimeScriptableObject t = table({50, 150}, 100, 10, 60);
};

TEST_F(Buildings, UnlockByTheHighestLevelReached) {
    for (int levelMax : {30, 31}) {
        VariableSystem::LevelMax(levelMax);
        auto& b = lighthouse(t);
        b.Init();
        EXPECT_EQ(b.IsUnlocked, levelMax >= 31) << levelMax;
    }
}

// A locked plot names the level that opens it, a built one its own level; an empty plot has none and says so.
TEST_F(Buildings, ThePlatesNameTheLevelThatOpensAndTheLevelBuilt) {
    auto& words = LocalizationManager::GetOrCreate();
    const std::string level = words.GetLocalizedValue(Key::Level);
    struct Case {
        int levelMax, built;
        std::string lock, shown;
    };
    const std::string empty = words.GetLocalizedValue(Key::NotBuiltYet);
    const Case cases[] = {{30, 0, level + " 31", empty}, {31, 0, "", empty}, {40, 2, "", level + " 2"}};
    for (const Case& c : cases) {
        VariableSystem::LevelMax(c.levelMax);
        VariableSystem::LightHouseLevel(c.built);
        auto& b = lighthouse(t);
        b.txtLock = Ref<Text>(Object::create("Lock", &b.object()).add<Text>());
        b.txtLevel = Ref<Text>(Object::create("Level", &b.object()).add<Text>());
        b.Init();
        EXPECT_EQ(b.txtLock->text(), c.lock) << c.levelMax << " " << c.built;
        EXPECT_EQ(b.txtLevel->text(), c.shown) << c.levelMax << " " << c.built;
    }
    EXPECT_FALSE(empty.empty());
    EXPECT_EQ(empty.find('0'), std::string::npos);
}

TEST_F(Buildings, TheOfferShowsWhileTheStarsSuffice) {
    struct Case {
        int level, stars;
        bool offered;
    };
    const Case cases[] = {{0, 49, false}, {0, 50, true}, {1, 149, false}, {1, 500, true}, {2, 5000, false}};
    for (const Case& c : cases) {
        VariableSystem::LightHouseLevel(c.level);
        VariableSystem::TotalStar(c.stars);
        auto& b = lighthouse(t);
        b.Init();
        EXPECT_EQ(b.uiUpgrade->object().active_self(), c.offered) << c.level << " " << c.stars;
    }
}

TEST_F(Buildings, AnUpgradeSpendsItsStarsAndRaisesTheLevel) {
    VariableSystem::TotalStar(50);
    auto& b = lighthouse(t);
    b.btnHarvest = Ref<Object>(Object::create("Harvest", &b.object()));
    b.Init();
    EXPECT_FALSE(b.btnHarvest->active_self()) << "an empty plot has nothing to harvest";
    b._UpgradeClick();
    settle();
    EXPECT_TRUE(b.btnHarvest->active_self());
    EXPECT_EQ(VariableSystem::LightHouseLevel(), 1);
    EXPECT_EQ(VariableSystem::TotalStar(), 0);
    EXPECT_EQ(b.Level, 1) << "refreshed";
    EXPECT_TRUE(b.goldCountDown->isRun) << "level 1 starts production";
    EXPECT_FALSE(b.uiUpgrade->object().active_self());
}

TEST_F(Buildings, TwoQuickPressesTakeTwoSteps) {
    VariableSystem::TotalStar(200);
    auto& b = lighthouse(t);
    b.Init();
    b._UpgradeClick();
    b._UpgradeClick();
    settle();
    EXPECT_EQ(VariableSystem::LightHouseLevel(), 2);
    EXPECT_EQ(VariableSystem::TotalStar(), 0);
    b._UpgradeClick();
    settle();
    EXPECT_EQ(VariableSystem::LightHouseLevel(), 2) << "the top level";
}

TEST_F(Buildings, AVipPurchaseSwitchesEveryBuildingToItsVipRow) {
    VariableSystem::LightHouseLevel(1);
    auto& b = lighthouse(t);
    b.Init();
    EXPECT_EQ(b.GetBenefitSimple(BoostType::Gold)->Store, 100);
    manager->SubPurchaseSuccessful();
    EXPECT_TRUE(manager->IsVip);
    EXPECT_EQ(b.GetBenefitSimple(BoostType::Gold)->Store, 200);
    EXPECT_EQ(manager->lstItemRewardResult->size(), 4u);
}

// The lighthouse's two hands: each shows while its action is there to take and goes for good at the first use.
TEST_F(Buildings, TheLighthouseHandsShowUntilTheirFirstUse) {
    const auto hands = [](LighthouseIsland& b) {
        b.objTutorialHandUpgrade = Ref<Object>(Object::create("UpgradeHand", &b.object()));
        b.objTutorialHandGetBenefit = Ref<Object>(Object::create("HarvestHand", &b.object()));
        b.objTutorialHandUpgrade->set_active(false);
        b.objTutorialHandGetBenefit->set_active(false);
    };
    const auto upgradeHand = [](LighthouseIsland& b) { return b.objTutorialHandUpgrade->active_self(); };
    const auto harvestHand = [](LighthouseIsland& b) { return b.objTutorialHandGetBenefit->active_self(); };
    struct Case {
        int stars;
        bool shown;
    };
    for (const Case c : {Case{49, false}, Case{50, true}}) {
        VariableSystem::TotalStar(c.stars);
        auto& b = lighthouse(t);
        hands(b);
        b.Init();
        EXPECT_EQ(upgradeHand(b), c.shown) << c.stars;
    }
    // The first connected press dismisses it, even when the stars have gone meanwhile.
    auto& b = lighthouse(t);
    hands(b);
    b.Init();
    VariableSystem::TotalStar(10);
    b._UpgradeClick();
    settle();
    EXPECT_EQ(VariableSystem::LightHouseLevel(), 0);
    EXPECT_FALSE(upgradeHand(b));
    VariableSystem::TotalStar(50);
    b.Init();
    EXPECT_FALSE(upgradeHand(b)) << "dismissed for good";
    // The harvest hand waits for something to harvest.
    VariableSystem::LightHouseLevel(1);
    auto& built = lighthouse(t);
    hands(built);
    built.Init();
    EXPECT_FALSE(harvestHand(built));
    VariableSystem::TelescopeLighthouse(1);
    built.Init();
    EXPECT_TRUE(harvestHand(built));
    built._GetBenefitOverTime();
    settle();
    EXPECT_FALSE(harvestHand(built));
    EXPECT_EQ(Prefs::get_int("TutorialGetBenefitLightHouse", 0), 1);
}

// The guide opens for a player with the stars for the lighthouse who has built nothing and not finished it before.
TEST_F(Buildings, TheGuideIsDueOnlyForAnUnbuiltIslandWithTheStars) {
    struct Case {
        int stars;
        void (*built)(int);  // a building that stands at level 1, if any
        int talkDone;
        bool due;
    };
    const Case cases[] = {{59, nullptr, 0, false},
                          {60, nullptr, 0, true},
                          {60, &VariableSystem::LightHouseLevel, 0, false},
                          {900, &VariableSystem::PlayGroundLevel, 0, false},
                          {900, &VariableSystem::CastleLevel, 0, false},
                          {60, nullptr, 1, false}};
    for (const Case& c : cases) {
        Loop::shut_down();
        Prefs::erase_all();
        VariableSystem::TotalStar(c.stars);
        if (c.built) c.built(1);
        Prefs::set_int("TutorialInslandTalk", c.talkDone);
        manager = &Object::create("YourIslandManager").add<YourIslandManager>();
        frame();  // the island's first frame
        EXPECT_EQ(!manager->BuildingPressesAllowed(), c.due) << c.stars << " " << c.talkDone;
    }
}

}  // namespace
}  // namespace gb
