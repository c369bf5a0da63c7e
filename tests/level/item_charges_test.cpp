// The partner item buttons in the level scene: charging, firing a full item onto the loaded bubble by a tap, the
// taps that must do nothing, and the drained gauges after a meter-emptying bubble.

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "boosters/boost_shop.h"
#include "boosters/tutorial_manager.h"
#include "bubble/ball.h"
#include "daily/daily_challenge_main.h"
#include "data/variable_system.h"
#include "level/holo_script.h"
#include "level_fixture.h"
#include "platform/app/headless_app.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/interface.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"

namespace gb {
namespace {

struct ItemButtons : testing::LevelFixture {
    HeadlessApp app;  // its input pump turns the fed touches into taps on the interface
    void SetUp() override {
        LevelFixture::SetUp();
        load_level(20, 3, 30);
        LevelData::Id_item = {true, true, true, true};
        LevelData::Value_Item = {0.5f, 0.5f, 0.5f, 0.5f};
        start_playing();
        // The fixture's builder is switched off; the ready-go step would have shown the level's items through it.
        main->creatBall->createItemfree(LevelData::Id_item);
        run(2);
    }
    Object& button(int i) { return main->objitemsGroup->child(static_cast<size_t>(i)); }
    HoloScript& gauge(int i) { return *button(i).get<HoloScript>(); }
    ball* loaded() {
        Ref<Object> b = slot(main->boxCatapult).busy;
        return b ? b->get<ball>() : nullptr;
    }
    // A finger on the button, through hit testing as a player's tap.
    bool tap(int i) {
        const glm::vec2 at = button(i).get<RectTransform>()->screen_rect(InterfaceView::current()).center();
        if (Interface::top_object(at) == nullptr) return false;
        Input::feed_press(0, at);
        app.step(2);
        Input::feed_release(0, at);
        app.step();
        return true;
    }
    // One matched group's charge, as the match announces it.
    void charge(int i) {
        main->itemfree[static_cast<size_t>(i)] += LevelData::Value_Item[static_cast<size_t>(i)];
        main->addtofullitem(i);
    }
};

TEST_F(ItemButtons, TwoMatchesFillAHalfItemAndATapPutsItOnTheLoadedBubble) {
    ASSERT_TRUE(button(0).active_self());
    ASSERT_TRUE(loaded());
    charge(0);
    run(1);
    EXPECT_FLOAT_EQ(gauge(0).fillAmount, 0.5f);
    EXPECT_FALSE(gauge(0).Light->active_self());
    EXPECT_TRUE(tap(0));
    EXPECT_NE(state(), GameState::WaitForItem) << "half full: nothing fires";
    // It offers the item in the shop instead; closing the shop hands play back a second later.
    ASSERT_TRUE(play->formBoosterShop && play->formBoosterShop->isOpened);
    play->formBoosterShop->Close();
    run(1.2f);
    charge(0);
    run(1);
    EXPECT_TRUE(gauge(0).Light->active_self()) << "a full gauge glows";

    ASSERT_TRUE(tap(0));
    EXPECT_EQ(state(), GameState::WaitForItem);
    EXPECT_FLOAT_EQ(main->itemfree[0], 0);
    EXPECT_FALSE(gauge(0).btnClick->interactable()) << "the buttons are dimmed while the item flies";
    run(0.7f);
    EXPECT_TRUE(main->Effects->child(0).active_self()) << "the flight is under way";
    run(1);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_EQ(loaded()->object().tag(), "item_fire");
    EXPECT_TRUE(gauge(0).btnClick->interactable());
    EXPECT_FALSE(main->Effects->child(0).active_self());
    EXPECT_FLOAT_EQ(gauge(0).fillAmount, 0);

    // A second item stacks on the same bubble; the one it already carries does nothing.
    main->fullholo(0);
    main->fullholo(1);
    tap(0);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_FLOAT_EQ(main->itemfree[0], 1);
    tap(1);
    run(2);
    EXPECT_EQ(loaded()->object().tag(), "item_r_g");
}

// After a win or a death bubble a tap used to open the shop or take the level out of GameOver.
TEST_F(ItemButtons, TapsDoNothingOnceTheLevelIsWonOrLost) {
    for (GameState over : {GameState::Win, GameState::GameOver}) {
        SCOPED_TRACE(GameStateName(over));
        main->fullholo(2);
        play->gameStatus = over;
        main->clickItemFree(2);
        run(2);
        EXPECT_EQ(state(), over);
        EXPECT_FLOAT_EQ(main->itemfree[2], 1);
        EXPECT_NE(loaded() ? loaded()->object().tag() : "", "item_water");
        play->gameStatus = GameState::Playing;
    }
}

// An empty item leads to the shop for it, except where a level gives it or keeps the tap for its tutorial.
TEST_F(ItemButtons, AnEmptyItemOpensTheShopFillsForFreeOrDoesNothingByLevel) {
    Object& shopObject = Object::create("BoostShop");
    auto& shop = shopObject.add<BoostShop>();
    shopObject.set_active(false);
    play->formBoosterShop = shop;
    auto& guide = play->object().add<TutorialManager>();
    play->tutorialManager = guide;
    struct Case {
        int level;
        bool tutorial, challenge, replay;
        bool shop, filled;
    };
    const Case cases[] = {
        {30, false, false, false, true, false}, {7, false, false, false, false, true},
        {7, true, false, false, true, false},   {3, false, false, false, false, false},
        {5, true, false, false, false, false},  {10, false, false, false, true, false},
        {17, true, false, false, false, false}, {30, false, true, false, false, false},
        {30, false, true, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << k.level << (k.tutorial ? " in its tutorial" : "")
                                          << (k.challenge ? (k.replay ? " replayed challenge" : " challenge") : ""));
        VariableSystem::levelCurrent = k.level;
        guide.isHaveTutorial = k.tutorial;
        Object* challenge = nullptr;
        if (k.challenge) {
            challenge = &Object::create("DailyChallenge");
            DailyChallengeMain::Instance = challenge->add<DailyChallengeMain>();
            DailyChallengeMain::Instance->isReplayGame = k.replay;
        }
        shopObject.set_active(false);
        main->itemfree[0] = 0;
        main->clickItemFree(0);  // red: its tutorial levels 5, 7, 10, 17 and 20 accept the tap
        EXPECT_EQ(shopObject.active_self(), k.shop);
        if (k.shop) {
            EXPECT_EQ(shop.BoostType(), 0);
        }
        EXPECT_FLOAT_EQ(main->itemfree[0], k.filled ? 1.0f : 0.0f);
        if (challenge) {
            DailyChallengeMain::Instance.reset();
            Object::destroy(*challenge);
        }
        frame();
    }
}

TEST_F(ItemButtons, AChargeForAHiddenButtonIsKeptButNotShown) {
    button(3).set_active(false);
    charge(3);
    run(1);
    EXPECT_FLOAT_EQ(main->itemfree[3], 0.5f);
    EXPECT_FLOAT_EQ(gauge(3).fillAmount, 0);
}

TEST_F(ItemButtons, AMeterEmptyingBubbleDrainsEveryGaugeFromTheChargedOnes) {
    charge(1);
    run(1);
    main->emtyholo();
    EXPECT_TRUE(main->objClean[1]);
    EXPECT_FALSE(main->objClean[0]) << "only the charged gauge sends an effect";
    EXPECT_TRUE(play->objWhirlPool->active_self());
    main->emtyholo();  // a second burst while one drains adds none
    main->fullholo(3);
    run(2.5f);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(main->itemfree[static_cast<size_t>(i)], 0) << i;
    EXPECT_FLOAT_EQ(gauge(1).fillAmount, 0);
    EXPECT_FALSE(main->objClean[1]) << "the effect is gone";
    run(1);
    EXPECT_FALSE(play->objWhirlPool->active_self());
}

// On a screen of another shape the buttons keep to its sides; a meter-filler's orb used to land on the design spot.
TEST_F(ItemButtons, AMeterFillersOrbFliesToItsButtonOnAnyScreenShape) {
    app.resize({720, 960});
    run(0.2f);
    const glm::vec2 button = main->ItemButtonWorld(0);
    ASSERT_GT(glm::distance(button, mainscript::kItemFlightStart[0]), 0.3f) << "the shape moves the button";
    main->explode(34, {0, 1, 0}, true, 1);  // the red meter-filler's burst
    run(1.05f);
    const Ref<Object> orb = Object::find("holo_fill_red");
    ASSERT_TRUE(orb);
    EXPECT_NEAR(glm::distance(glm::vec2(orb->position()), button), 0, 0.05f);
    EXPECT_FLOAT_EQ(main->itemfree[0], 1) << "and fills it";
}

}  // namespace
}  // namespace gb
