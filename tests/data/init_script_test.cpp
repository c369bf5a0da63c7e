/*
 * Tests how boosters enter and leave the player's stock through InitScript, and what that does to
 * coins and to the bubble already loaded. The fixture builds a minimal level scene and publishes
 * it through the static Instance pointers. Tests put a count straight into preferences, call a
 * grant, purchase or spend, and compare the saved number with the component's own field. Spending
 * also depends on the tag of the loaded bubble and on where the player is, so those are set before
 * the call.
 */
#include "data/init_script.h"

#include <gtest/gtest.h>

#include "bubble/ball.h"
#include "daily/daily_challenge_main.h"
#include "data/player_fixture.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/core/object.h"

namespace gb {
namespace {

// A level scene cut down to what the stock touches: the controller, its loaded slot and the bubble in it.
struct BoosterStock : testing::PlayerFixture {
    // These members are initialised after the PlayerFixture base, so the engine and cleared
    // preferences are in place before the first object is created.
    InitScript& stock = Object::create("inventory").add<InitScript>();
    GamePlay& play = Object::create("play").add<GamePlay>();
    mainscript& level = Object::create("level").add<mainscript>();
    Object& bubble = Object::create("ball");

    BoosterStock() {
        GamePlay::Instance = play;
        mainscript::Instance = level;
        Object& slot = Object::create("catapult");
        slot.add<Grid>().busy = bubble;
        level.boxCatapult = slot;
        bubble.add<ball>();
        // Level 35 is an ordinary level for these tests; level 22 has a free booster and would
        // change the results.
        VariableSystem::levelCurrent = 35;
    }
    void load(std::string tag) { bubble.set_tag(std::move(tag)); }
};

TEST_F(BoosterStock, AGrantAddsToTheStockSoAFreeOneNeverCutsItDown) {
    // The count is changed behind the component's back, so reaching 6 shows that a grant starts
    // from the saved number and not from the field. Afterwards the preference, the field and the
    // static copy have to agree.
    Prefs::set_int("Dragon", 5);
    stock.AddBoost(BoostType::Dragon, 1);
    EXPECT_EQ(Prefs::get_int("Dragon"), 6);
    EXPECT_EQ(stock.dragon, 6);
    EXPECT_EQ(VariableSystem::dragon, 6);

    stock.BuyBoost(BoostType::ThreeBallShow, 3, 0, false);
    stock.BuyBoost(BoostType::ThreeBallShow, 3, 0, false);
    EXPECT_EQ(stock.ShowThreeBall, 6);

    // This kind adds moves to the level, so a grant must leave no count in preferences.
    stock.AddBoost(BoostType::TenBallsBoost, 4);
    EXPECT_FALSE(Prefs::has("TenBallsBoost"));
}

TEST_F(BoosterStock, BuyingChargesCoinsOnlyWhenAskedAndStoresNoMovesOrPartnerItems) {
    VariableSystem::Coins(500);
    // 500 - 120 leaves 380, and the price is also counted in CountSpendCoin.
    stock.BuyBoost(BoostType::RainBow, 2, 120, true);
    EXPECT_EQ(VariableSystem::Coins(), 380);
    EXPECT_EQ(stock.rainbow, 2);
    EXPECT_EQ(Prefs::get_int("CountSpendCoin"), 120);

    stock.BuyBoost(BoostType::TenBallsBoost, 1, 0, false);
    stock.BuyBoost(BoostType::RedBallBoost, 1, 0, false);
    EXPECT_EQ(VariableSystem::Coins(), 380);
    EXPECT_FALSE(Prefs::has("TenBallsBoost"));
    EXPECT_FALSE(Prefs::has("RedBallBoost"));
}

TEST_F(BoosterStock, PurchaseReportsNameTheBoosterAndTheLevel) {
    // The names are irregular and have to match exactly: ThreeBallShow carries an extra _IS, the
    // partner items appear as octopus with a number, and the trailing comma is part of the name.
    EXPECT_EQ(BoosterPurchaseEvent(BoostType::ThreeBallShow, 35), "buy_ThreeBallShow_at_lv35_IS,");
    EXPECT_EQ(BoosterPurchaseEvent(BoostType::BlueBallBoost, 35), "buy_octopus0_at_lv35,");
    EXPECT_EQ(BoosterPurchaseEvent(BoostType::RedBallBoost, 35), "buy_octopus2_at_lv35,");
    EXPECT_EQ(BoosterPurchaseEvent(BoostType::TenBallsBoost, 35), "buy_10ball_at_lv35,");
}

TEST_F(BoosterStock, SpendingTakesOneAndKeepsTheStockWithinItsBounds) {
    struct Case {
        int saved, expected;
    };
    // 3 goes to 2 and 0 stays at 0. 2000 becomes 1000, not 1999, because the result is held to the
    // upper bound as well.
    for (const Case c : {Case{3, 2}, Case{0, 0}, Case{2000, 1000}}) {
        Prefs::set_int("LockDevil", c.saved);
        stock.SpendBoost(BoostType::LockDevil);
        EXPECT_EQ(Prefs::get_int("LockDevil"), c.expected) << c.saved;
        EXPECT_EQ(stock.LockDevil, c.expected);
    }
    EXPECT_TRUE(stock.BoostActivated);
}

TEST_F(BoosterStock, PuttingARainbowOnADragonGivesTheDragonBackAndTheReverse) {
    Prefs::set_int("RainBow", 2);
    Prefs::set_int("Dragon", 1);
    // The flag and the tag describe the same loaded dragon, so both are set before the swap.
    level.isUsingDragonball = true;
    load("dragon");
    // One rainbow is used, 2 to 1, and the displaced dragon returns to the stock, 1 to 2.
    stock.SpendBoost(BoostType::RainBow);
    EXPECT_EQ(stock.rainbow, 1);
    EXPECT_EQ(stock.dragon, 2);
    EXPECT_FALSE(level.isUsingDragonball);

    load("Rainbow");
    // From 1 rainbow and 2 dragons, the reverse swap ends at 2 and 1, so a round trip costs
    // nothing.
    stock.SpendBoost(BoostType::Dragon);
    EXPECT_EQ(stock.rainbow, 2);
    EXPECT_EQ(stock.dragon, 1);
}

// Where a booster costs nothing, swapping it with another must not make stock out of nothing.
TEST_F(BoosterStock, FreeBoostersLeaveTheSavedStockAloneInBothDirections) {
    struct Case {
        const char* where;
        bool daily, mini_game;
        int level;
        BoostType spent;
        const char* loaded;
    };
    const Case cases[] = {
        {"daily challenge, rainbow on a dragon", true, false, 35, BoostType::RainBow, "dragon"},
        {"daily challenge, dragon on a rainbow", true, false, 35, BoostType::Dragon, "Rainbow"},
        {"island mini game, rainbow on a dragon", false, true, 35, BoostType::RainBow, "dragon"},
        {"island mini game, telescope", false, true, 35, BoostType::ShowMoreWay, "Ball"},
        {"Poseidon of level 22 on a rainbow", false, false, 22, BoostType::Dragon, "Rainbow"},
    };
    for (const auto& c : cases) {
        // Every row starts again from 4 of each, so a change made by one row cannot hide or cause
        // a failure in the next.
        Prefs::set_int("RainBow", 4);
        Prefs::set_int("Dragon", 4);
        Prefs::set_int("ShowMoreWay", 4);
        Object* challenge = c.daily ? &Object::create("challenge") : nullptr;
        // A daily challenge is recognised by this pointer, so the rows without one must set it to
        // null.
        DailyChallengeMain::Instance = challenge ? &challenge->add<DailyChallengeMain>() : nullptr;
        play.isMiniGameYourIsland = c.mini_game;
        VariableSystem::levelCurrent = c.level;
        load(c.loaded);
        stock.SpendBoost(c.spent);
        for (auto key : {"RainBow", "Dragon", "ShowMoreWay"})
            EXPECT_EQ(Prefs::get_int(key), 4) << c.where << ": " << key;
        if (challenge) Object::destroy(*challenge);
        frame();
    }
    // On level 22 only the Poseidon is free.
    play.isMiniGameYourIsland = false;
    VariableSystem::levelCurrent = 22;
    load("Ball");
    // Starts from the 4 left by the last row above; the rainbow is charged as usual and 3 remain.
    stock.SpendBoost(BoostType::RainBow);
    EXPECT_EQ(Prefs::get_int("RainBow"), 3);
}

}  // namespace
}  // namespace gb
