// The booster bar and its shop in the level scene: which buttons a level's booster codes open, the taps the gate
// refuses, a replayed daily challenge's own stock, the island's Poseidon, and the shop's buttons by level.

#include <gtest/gtest.h>

#include "../level/level_fixture.h"
#include "boosters/animation_manager.h"
#include "boosters/boost_shop.h"
#include "boosters/booster_bar_bottom.h"
#include "boosters/bottombar.h"
#include "bubble/ball.h"
#include "daily/daily_challenge_main.h"
#include "data/init_script.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "shop/form_popup_no_coin.h"

namespace gb {
namespace {

// Drives the booster bar and its shop inside a loaded, playing level and checks what a tap does to
// the cannon's bubble, the stock and the buttons. SetUp loads level 30, starts play and waits for
// a bubble, since most tests tap with one loaded. A test then picks the level and codes with
// lay_out, fills the saved stock with set_stock or a replay's own with replaying, and taps through
// _BoosterClick. Results are read back from the slot's tag, Prefs, the replay stock and the active
// buttons, so the order is always layout and stock first, tap after.
struct BoosterBar : testing::LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        load_level(20, 3, 30);
        start_playing();
        run(1);
        bar = play->bottombarScr.get();
        shop = play->formBoosterShop.get();
        ASSERT_TRUE(bar && shop && loaded());
    }
    void TearDown() override {
        // The instance is static and outlives a test, so it is cleared here before the level goes;
        // otherwise the next test could start with a replay still set.
        if (DailyChallengeMain::Instance) DailyChallengeMain::Instance.reset();
        LevelFixture::TearDown();
    }
    // A daily challenge being replayed, with the replay's own booster stock.
    DailyChallengeMain& replaying(std::vector<DailyChallengeBoosterReplay> stock) {
        auto& daily = Object::create("DailyChallengeMain").add<DailyChallengeMain>();
        DailyChallengeMain::Instance = daily;
        daily.isReplayGame = true;
        daily.lstDailyBoosterReplay = std::move(stock);
        return daily;
    }
    // resizebottombar takes no arguments, so the level and the codes must be in their globals
    // before it runs.
    void lay_out(std::array<int, 4> codes, int level = 30) {
        VariableSystem::levelCurrent = level;
        LevelData::Boost = codes;
        bar->resizebottombar();
    }
    BoosterBarBottom& button(BoostType type) {
        for (auto& b : bar->lstBooster)
            if (b->type == type) return *b;
        // Throwing makes a missing button fail the test at once, as there is no button to return a
        // reference to.
        throw std::runtime_error("no button");
    }
    // Null while the slot is empty, for instance just after a shot; loaded_tag then gives an empty
    // string.
    Object* loaded() { return slot(main->boxCatapult).busy.get(); }
    std::string loaded_tag() { return loaded() ? loaded()->tag() : ""; }
    void set_stock(BoostType type, int n) {
        // The saved key is the type's name. The write goes straight to Prefs, so ReloadBoosts must
        // follow for the buttons to show the new number.
        Prefs::set_int(BoostTypeName(type), n);
        InitScript::Instance->ReloadBoosts();
    }
    bottombar* bar = nullptr;
    BoostShop* shop = nullptr;
};

TEST_F(BoosterBar, TheLevelsCodesOpenTheirButtonsAndNoneHidesTheBar) {
    // Code 2 stands for ShowMoreWay and 5 for ThreeBallShow; -1 marks an unused place.
    lay_out({2, -1, 5, -1});
    for (auto& b : bar->lstBooster) {
        const bool listed = b->type == BoostType::ShowMoreWay || b->type == BoostType::ThreeBallShow;
        EXPECT_EQ(b->object().active_self(), listed) << BoostTypeName(b->type);
    }
    EXPECT_TRUE(button(BoostType::ShowMoreWay).objAdd->active_self()) << "none held: the buy mark";
    set_stock(BoostType::ShowMoreWay, 3);
    EXPECT_TRUE(button(BoostType::ShowMoreWay).objNumber->active_self());
    EXPECT_FALSE(button(BoostType::ShowMoreWay).objAdd->active_self());

    // Codes off the list do not all mean the same: 9 maps to None, but -3 maps to LockDevil.
    EXPECT_EQ(GetBoosterType(9), BoostType::None);
    EXPECT_EQ(GetBoosterType(-3), BoostType::LockDevil);
    lay_out({-1, -1, -1, -1});
    EXPECT_FALSE(bar->object().active_self());
}

TEST_F(BoosterBar, OnThePoseidonLevelOnlyPoseidonIsFreeAndLastTheOthersLockedAndRefused) {
    lay_out({0, 1, 2, -1}, 22);
    BoosterBarBottom& dragon = button(BoostType::Dragon);
    EXPECT_TRUE(dragon.objInfinity->active_self());
    EXPECT_FALSE(dragon.objNumber->active_self());
    // Sibling indexes start at 0, so the last of five children would have index 4.
    EXPECT_EQ(dragon.object().sibling_index(), static_cast<int>(dragon.object().parent()->child_count()) - 1);
    EXPECT_TRUE(button(BoostType::RainBow).lstObjectLock[0]->active_self());
    set_stock(BoostType::RainBow, 2);
    EXPECT_TRUE(button(BoostType::RainBow).lstObjectLock[0]->active_self()) << "a refresh keeps the lock";
    bar->_BoosterClick(BoostType::RainBow);
    // Stock is 2 at this point, so the refusal comes from the lock and not from an empty stock.
    EXPECT_NE(loaded_tag(), "Rainbow");
    EXPECT_EQ(Prefs::get_int("RainBow"), 2);
}

TEST_F(BoosterBar, TheGateRefusesTapsWhileTheLevelIsNotReady) {
    lay_out({0, 1, 2, -1});
    set_stock(BoostType::RainBow, 2);
    // Each block is set alone and lifted before the next, so every tap has one reason to be
    // refused. The stock still being 2 afterwards covers all three taps.
    main->nextShoot = false;
    bar->_BoosterClick(BoostType::RainBow);
    main->nextShoot = true;
    main->PreGameOver = true;
    bar->_BoosterClick(BoostType::RainBow);
    main->PreGameOver = false;
    loaded()->set_tag("item_fire");
    bar->_BoosterClick(BoostType::RainBow);
    EXPECT_EQ(Prefs::get_int("RainBow"), 2);
    loaded()->set_tag("green");
    // The same tap with nothing in its way goes through and takes the stock from 2 to 1, which
    // shows that the earlier refusals came from the blocks.
    bar->_BoosterClick(BoostType::RainBow);
    EXPECT_EQ(loaded_tag(), "Rainbow");
    EXPECT_EQ(Prefs::get_int("RainBow"), 1);
}

TEST_F(BoosterBar, TheTelescopeIsUsedOnceAndASecondTapOpensNoShopEvenWhenNoneAreLeft) {
    lay_out({2, -1, -1, -1});
    set_stock(BoostType::ShowMoreWay, 1);
    bar->_BoosterClick(BoostType::ShowMoreWay);
    EXPECT_TRUE(play->isUsingMoreWay);
    EXPECT_EQ(Prefs::get_int("ShowMoreWay"), 0);
    // The stock is now 0, which would normally offer the shop, but the telescope is already in
    // use, so the tap must change nothing.
    bar->_BoosterClick(BoostType::ShowMoreWay);
    EXPECT_FALSE(shop->isOpened);
    EXPECT_EQ(state(), GameState::Playing);
}

// Tapping the booster already loaded used to spend another, and swapping refunded on refused taps and twice.
TEST_F(BoosterBar, AReplayedChallengeSpendsAndRefundsOnlyWhenTheLoadedBubbleChanges) {
    auto& daily = replaying({{BoostType::RainBow, 1}, {BoostType::Dragon, 1}});
    // The saved stock is 5 against 1 in the replay, so a spend or refund that goes to the wrong
    // store shows up in the last two checks.
    set_stock(BoostType::RainBow, 5);
    set_stock(BoostType::Dragon, 5);
    lay_out({0, 1, -1, -1});

    bar->_BoosterClick(BoostType::RainBow);
    EXPECT_EQ(loaded_tag(), "Rainbow");
    // In a replay a second tap keeps the rainbow loaded and the count at 0; in ordinary play the
    // same tap takes it back, as the four-item test below shows.
    bar->_BoosterClick(BoostType::RainBow);
    EXPECT_EQ(loaded_tag(), "Rainbow");
    EXPECT_EQ(daily.GetNumberBooster(BoostType::RainBow), 0);

    bar->_BoosterClick(BoostType::Dragon);
    EXPECT_EQ(loaded_tag(), "dragon");
    EXPECT_EQ(daily.GetNumberBooster(BoostType::Dragon), 0);
    EXPECT_EQ(daily.GetNumberBooster(BoostType::RainBow), 1) << "the replaced rainbow comes back once";
    // Waits out the dragon's hold, so the next tap meets a level in play and is not turned away
    // merely because of the state.
    run(AnimationManager::kDragonHoldSeconds + 0.5f);
    ASSERT_EQ(state(), GameState::Playing);
    bar->_BoosterClick(BoostType::Dragon);
    EXPECT_EQ(daily.GetNumberBooster(BoostType::Dragon), 0);

    // With both counts at 0 the rainbow tap must be refused. Were the loaded dragon refunded
    // before that check, its count would read 1.
    daily.lstDailyBoosterReplay = {{BoostType::RainBow, 0}, {BoostType::Dragon, 0}};
    bar->_BoosterClick(BoostType::RainBow);
    EXPECT_EQ(loaded_tag(), "dragon");
    EXPECT_EQ(daily.GetNumberBooster(BoostType::Dragon), 0) << "a refused tap refunds nothing";
    EXPECT_EQ(Prefs::get_int("RainBow"), 5);
    EXPECT_EQ(Prefs::get_int("Dragon"), 5) << "the saved stock is never touched by a replay";
}

// The replay stock has no ten-moves entry, and locking every button used to show a locked one in each replay.
TEST_F(BoosterBar, AReplayedChallengeShowsOnlyTheLevelsOwnButtonsLockedWhenTheirStockIsGone) {
    replaying({{BoostType::RainBow, 0}, {BoostType::Dragon, 1}});
    VariableSystem::DailyChallengeReplay(true);
    lay_out({0, -1, -1, -1});
    for (auto& b : bar->lstBooster) {
        // The dragon is expected here although the codes list only 0, the rainbow; the replay
        // stock holds one of each kind's entry.
        const bool listed = b->type == BoostType::RainBow || b->type == BoostType::Dragon;
        EXPECT_EQ(b->object().active_self(), listed) << BoostTypeName(b->type);
    }
    EXPECT_TRUE(button(BoostType::RainBow).lstObjectLock[0]->active_self()) << "none left: locked";
    EXPECT_TRUE(button(BoostType::Dragon).objNumber->active_self());
    lay_out({0, 1, 5, 7});
    // The replay stock has no entry at all for this kind, and that must lock the button just as a
    // count of 0 does.
    EXPECT_TRUE(button(BoostType::TenBallsBoost).lstObjectLock[0]->active_self()) << "a listed kind without stock";
}

// Just after a shot the slot is empty: the island's Poseidon used to read a bubble that was not there.
TEST_F(BoosterBar, TheIslandsPoseidonIsUnlimitedAndWaitsForALoadedBubble) {
    play->isMiniGameYourIsland = true;
    lay_out({1, -1, -1, -1});
    EXPECT_TRUE(button(BoostType::Dragon).objInfinity->active_self());
    run(0.1f);
    const Text* mark = button(BoostType::Dragon).objInfinity->get_in_children<Text>(true);
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->missing_glyphs().empty()) << "the unlimited tag is drawn in full";
    // The reference keeps hold of the bubble while the slot is empty, so the same one can be put
    // back for the second tap.
    Ref<Object> held = slot(main->boxCatapult).busy;
    slot(main->boxCatapult).busy.reset();
    bar->_BoosterClick(BoostType::Dragon);
    EXPECT_EQ(state(), GameState::Playing);
    slot(main->boxCatapult).busy = held;
    bar->_BoosterClick(BoostType::Dragon);
    EXPECT_EQ(loaded_tag(), "dragon");
    EXPECT_EQ(state(), GameState::WaitForItem);
    play->isMiniGameYourIsland = false;
}

// The bar's Poseidon used to take a Poseidon made from four partner items off the bubble and pay one into the stock
// for it; a rainbow cancelled earlier also left the bubble marked as stock-loaded.
TEST_F(BoosterBar, APoseidonOfFourItemsStaysLoadedAndEarnsNoRefund) {
    lay_out({0, 1, -1, -1});
    set_stock(BoostType::RainBow, 1);
    set_stock(BoostType::Dragon, 2);
    bar->_BoosterClick(BoostType::RainBow);
    ASSERT_EQ(loaded_tag(), "Rainbow");
    // A second tap in ordinary play undoes the first: the stock goes 1, 0 and back to 1.
    bar->_BoosterClick(BoostType::RainBow);
    ASSERT_NE(loaded_tag(), "Rainbow");
    EXPECT_EQ(Prefs::get_int("RainBow"), 1) << "the stock rainbow comes back";

    ball& made = *loaded()->get<ball>();
    // All four items go into the same bubble, and the four together turn it into a dragon that no
    // stock paid for.
    for (BoostType item :
         {BoostType::RedBallBoost, BoostType::GreenBallBoost, BoostType::BlueBallBoost, BoostType::YellowBallBoost})
        made.SetBoost(item);
    ASSERT_EQ(loaded_tag(), "dragon");
    bar->_BoosterClick(BoostType::Dragon);
    EXPECT_EQ(loaded_tag(), "dragon");
    // A refund would make this 3 and a spend 1, so 2 shows that the tap did neither.
    EXPECT_EQ(Prefs::get_int("Dragon"), 2);
    EXPECT_EQ(Prefs::get_int("RainBow"), 1);
}

// A rainbow or Poseidon button used to keep its in-use glow for the rest of the level once used.
TEST_F(BoosterBar, TheRainbowAndPoseidonGlowOnlyWhileTheirBubbleIsLoaded) {
    lay_out({0, 1, -1, -1});
    set_stock(BoostType::RainBow, 2);
    set_stock(BoostType::Dragon, 2);
    // Looks the button up and reads its glow at each call, so one helper serves before and after
    // every tap.
    const auto glows = [this](BoostType type) { return button(type).objEffectUse->active_self(); };
    bar->_BoosterClick(BoostType::RainBow);
    EXPECT_TRUE(glows(BoostType::RainBow));
    bar->_BoosterClick(BoostType::RainBow);
    EXPECT_FALSE(glows(BoostType::RainBow)) << "taken back";
    bar->_BoosterClick(BoostType::RainBow);
    bar->_BoosterClick(BoostType::Dragon);
    ASSERT_EQ(loaded_tag(), "dragon");
    EXPECT_TRUE(glows(BoostType::Dragon));
    EXPECT_FALSE(glows(BoostType::RainBow)) << "replaced";

    // The shot leaves the slot, and the next bubble is a plain one.
    Object::destroy(*loaded());
    slot(main->boxCatapult).busy.reset();
    // Gives the level a second to load the next bubble; the assertion after it makes sure there is
    // one, so the glow is not judged on an empty slot.
    run(1);
    ASSERT_TRUE(loaded());
    EXPECT_FALSE(glows(BoostType::Dragon));

    // The unlimited rainbow of its lesson level glows all through.
    lay_out({0, -1, -1, -1}, 12);
    ASSERT_TRUE(glows(BoostType::RainBow));
    Object::destroy(*loaded());
    slot(main->boxCatapult).busy.reset();
    run(1);
    EXPECT_TRUE(glows(BoostType::RainBow));
}

// One row of the shop test. Where free is true, the buy and close buttons are expected to be
// hidden.
struct ShopButtons {
    int level;
    bool tutorial;
    int index;
    bool free;
};

// On the partner-item level the free button used to show for every offer and fill item "index" past the four.
TEST_F(BoosterBar, TheShopShowsTheFreeButtonOnlyWhereItCanHandTheOfferOver) {
    auto& guide = play->object().add<TutorialManager>();
    play->tutorialManager = guide;
    // On level 7 indexes 0 and 3 are free with or without the tutorial shown for them, while 4 and
    // 9 are not. On level 22 index 10 is free only during the tutorial.
    const ShopButtons cases[] = {
        {7, true, 0, true},   {7, false, 3, true},    {7, true, 4, false},   {7, true, 9, false},
        {22, true, 10, true}, {22, false, 10, false}, {30, false, 0, false},
    };
    for (const ShopButtons& k : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << k.level << " index " << k.index);
        VariableSystem::levelCurrent = k.level;
        guide.isHaveTutorial = k.tutorial;
        // Opening pauses the game, so each case starts again from Playing, and the kind is chosen
        // before Open draws the buttons.
        play->set_GameStatus(GameState::Playing);
        shop->set_BoostType(k.index);
        shop->Open();
        EXPECT_EQ(state(), GameState::Pause);
        EXPECT_EQ(shop->btnFree->active_self(), k.free);
        EXPECT_EQ(shop->btnBuy->active_self(), !k.free);
        EXPECT_EQ(shop->btnX->active_self(), !k.free);
        EXPECT_EQ(shop->txtNumberReward->text(), k.index == 4 ? "+10" : "+1");
        shop->Close();
        // Lets the closing finish before the next case opens the same shop.
        run(1.2f);
    }
    guide.isHaveTutorial = false;
}

TEST_F(BoosterBar, CoinsEqualToThePriceBuyOneAndOneFewerBuyNothing) {
    VariableSystem::levelCurrent = 7;
    shop->set_BoostType(static_cast<int>(BoostType::RainBow));
    const int price = shop->prices[static_cast<size_t>(BoostType::RainBow)];
    // The order matters, as the stock carries over: one coin short must leave it at 0, then the
    // exact price brings it to 1 and the coins to 0.
    for (int coins : {price - 1, price}) {
        VariableSystem::Coins(coins);
        shop->Open();
        shop->BuyBoost();
        EXPECT_EQ(VariableSystem::Coins(), coins == price ? 0 : coins);
        EXPECT_EQ(Prefs::get_int("RainBow"), coins == price ? 1 : 0);
        // The level's no-coin popup says so where the scene has one; the shop's own note otherwise.
        FormPopupNoCoin* noCoin = shop->formNoCoin.get();
        EXPECT_EQ(noCoin ? noCoin->isOpened : shop->noCoinNote->active_self(), coins < price);
        if (noCoin && noCoin->isOpened) {
            EXPECT_EQ(noCoin->strPopupOpen, "boostershop");
            // The popup has to be shut before the second round, which expects it closed after a
            // purchase.
            noCoin->Close();
            run(1);
        }
    }
    for (float charge : main->itemfree) EXPECT_FLOAT_EQ(charge, 0) << "no partner item filled";
    // The test never closes the shop itself, so the return to Playing has to follow from the
    // purchase.
    run(1.5f);
    EXPECT_EQ(state(), GameState::Playing);
}

}  // namespace
}  // namespace gb
