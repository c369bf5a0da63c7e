// The in-level boosters in the level scene: the swap and the Super Swap rotation, the refund of a loaded rainbow or
// Poseidon bubble (only one taken from a stock), the telescope, the crate, the dark square and the item notices.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "bubble/ball.h"
#include "daily/daily_challenge_main.h"
#include "data/data_cache.h"
#include "data/init_script.h"
#include "level/box_animation.h"
#include "level/change_boost.h"
#include "level/draw_line.h"
#include "level/how_to_draw_line.h"
#include "level/spend_pack_offer.h"
#include "level/square_script.h"
#include "level_fixture.h"
#include "platform/app/headless_app.h"
#include "platform/core/bus.h"
#include "platform/core/component.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"

namespace gb {
namespace {

// Writes down the notices the boosters post.
struct Listener : Component {
    std::vector<std::string> heard;
    void Listen(const std::vector<std::string>& names) {
        for (const std::string& name : names) add_listener(name);
    }
    // Only names subscribed here reach heard, in the order they are posted, so tests that compare
    // the whole list also check the order and that nothing else they listen for came.
    void add_listener(const std::string& name) { Notifications::subscribe(*this, name, &Listener::Heard); }
    void Heard(const Notification& n) { heard.push_back(n.name); }
};

struct BoosterEffects : testing::LevelFixture {
    // Loads the level, then clears the use counts and the pack offer so that every call starts
    // from zero, also when a test calls this once per case. It ends only when all three slots hold
    // a bubble, which the tests rely on.
    void ready(int level = 30) {
        load_level(20, 3, level);
        DataCache::dataUsingItemCache = {};
        Prefs::erase(kKeyOpenPackSpendUser);
        start_playing();
        run(2.5f);  // the queue fills
        ASSERT_TRUE(loaded() && next() && third());
    }
    // Reads the slot anew on each call, so the result changes with a swap. Tests that need to
    // follow a bubble keep their own Ref from before it.
    Ref<Object> loaded() { return slot(main->boxCatapult).busy; }
    Ref<Object> next() { return slot(main->boxSecond).busy; }
    Ref<Object> third() { return slot(main->boxFirst).busy; }
    ball& loaded_ball() { return *loaded()->get<ball>(); }
    // A rainbow or Poseidon put on the loaded bubble as the booster inventory does, from the saved stock.
    void spend(BoostType type, int stockBefore) {
        // The stock is saved first and then reloaded, so that the spending starts from this
        // number: with 3, one use leaves 2 and a refund brings back 3.
        Prefs::set_int(BoostTypeName(type), stockBefore);
        InitScript::Instance->ReloadBoosts();
        if (type == BoostType::Dragon) main->isUsingDragonball = true;  // what the bar sets
        InitScript::Instance->SpendBoost(type);
    }
};

TEST_F(BoosterEffects, ASwapExchangesTheLoadedAndTheNextBubble) {
    ready();
    Ref<Object> a = loaded(), b = next(), c = third();
    main->SwitchBall();
    EXPECT_EQ(loaded(), b);
    EXPECT_EQ(next(), a);
    EXPECT_EQ(third(), c);
    EXPECT_TRUE(Grid::waitForAnim) << "the queue stays as the swap leaves it";
    // The newBall mark goes with the loaded slot: the bubble that comes in gains it and the one
    // that leaves loses it.
    EXPECT_TRUE(b->get<ball>()->newBall);
    EXPECT_FALSE(a->get<ball>()->newBall);
    // The slots change hands within the call, while the bubbles need time to travel, so positions
    // are checked only after 0.4 seconds.
    run(0.4f);
    EXPECT_NEAR(glm::distance(b->position(), main->boxCatapult->position()), 0, 0.01f);
    EXPECT_NEAR(glm::distance(a->position(), main->boxSecond->position()), 0, 0.01f);
}

TEST_F(BoosterEffects, UnderSuperSwapOnePressTurnsTheThreeSlots) {
    ready();
    main->showThreeball();
    main->boosterBreak = true;
    Ref<Object> l = loaded(), n = next(), t = third();
    main->SwitchBall();
    // A turn in one direction, not an exchange: next becomes loaded, loaded goes to the third
    // slot, and the third moves up to next. A plain swap would have left the third in place.
    EXPECT_EQ(loaded(), n);
    EXPECT_EQ(third(), l);
    EXPECT_EQ(next(), t);
    run(0.6f);
    EXPECT_NEAR(glm::distance(t->position(), main->boxSecond->position()), 0, 0.01f);
    EXPECT_NEAR(glm::distance(l->position(), main->boxFirst->position()), 0, 0.01f);
}

TEST_F(BoosterEffects, SwappingALoadedRainbowGivesItBackOnlyWhenItCameFromTheStock) {
    struct Case {
        const char* where;
        int level;
        bool miniGame;
        int stockAfter;  // spending took it from 3 to 2 where it is counted
        bool swaps;
    };
    for (const Case c : {Case{"level 30", 30, false, 3, false}, Case{"a mini game's free rainbow", 30, true, 3, false},
                         Case{"the rainbow tutorial", 12, false, 2, true}}) {
        SCOPED_TRACE(c.where);
        ready(c.level);
        // Set after ready, which loads the level, and cleared at the end of the loop so that the
        // next case starts without it.
        play->isMiniGameYourIsland = c.miniGame;
        // Read before the spending, which turns this bubble into the rainbow, so that the returned
        // colour can be compared.
        const BallColor colour = loaded_ball().mainColor;
        spend(BoostType::RainBow, 3);
        ASSERT_EQ(loaded()->tag(), "Rainbow");
        Ref<Object> rainbow = loaded(), after = next();
        main->SwitchBall();
        // A final 3 comes about in two ways: at level 30 the stock goes 3, 2, 3, while the mini
        // game neither takes nor returns one. In the tutorial the spent rainbow is not given back,
        // so 2 remains.
        EXPECT_EQ(Prefs::get_int("RainBow"), c.stockAfter);
        if (c.swaps) {
            EXPECT_EQ(next(), rainbow) << "the rainbow moves with the swap";
            EXPECT_EQ(rainbow->tag(), "Rainbow");
        } else {
            EXPECT_EQ(loaded(), rainbow) << "no swap";
            EXPECT_EQ(rainbow->get<ball>()->mainColor, colour) << "the colour comes back";
            EXPECT_EQ(next(), after);
        }
        play->isMiniGameYourIsland = false;
    }
}

TEST_F(BoosterEffects, SwappingALoadedPoseidonCancelsItThenSwaps) {
    struct Case {
        const char* where;
        int level;
        int stockAfter;
    };
    // Unlike the rainbow, a Poseidon is refunded in its own tutorial too, and the press still
    // swaps after the cancel.
    for (const Case c : {Case{"level 30", 30, 3}, Case{"the Poseidon tutorial", 22, 3}}) {
        SCOPED_TRACE(c.where);
        ready(c.level);
        auto& listener = main->object().add<Listener>();
        listener.add_listener("Stop_dragon");
        const BallColor colour = loaded_ball().mainColor;
        spend(BoostType::Dragon, 3);
        Ref<Object> poseidon = loaded(), after = next();
        ASSERT_EQ(poseidon->tag(), "dragon");
        main->SwitchBall();
        EXPECT_EQ(Prefs::get_int("Dragon"), c.stockAfter);
        EXPECT_FALSE(main->isUsingDragonball);
        // Exactly one notice: cancelling must not post the stop twice.
        EXPECT_EQ(listener.heard, std::vector<std::string>{"Stop_dragon"});
        EXPECT_EQ(poseidon->get<ball>()->mainColor, colour);
        EXPECT_EQ(next(), poseidon) << "the swap goes on";
        EXPECT_EQ(loaded(), after);
    }
}

TEST_F(BoosterEffects, ADragonOfFourItemsIsCancelledWithoutARefund) {
    ready();
    // The stock is written directly and nothing is spent, so it must still be 2 at the end; a
    // wrong refund would make it 3.
    Prefs::set_int("Dragon", 2);
    // The colour the bubble falls back to when the dragon is cancelled.
    main->LastColor = BallColor::red;
    ball& made = loaded_ball();
    made.InitBall(BallColor::dragon, "four items");
    EXPECT_FALSE(main->LoadedFromStock(made));
    // The dragon is still cancelled, as the true result and the red colour show; only the refund
    // is left out.
    EXPECT_TRUE(main->CheckDragon());
    EXPECT_EQ(Prefs::get_int("Dragon"), 2);
    EXPECT_EQ(made.mainColor, BallColor::red);
}

TEST_F(BoosterEffects, TheTelescopeLengthensTheAimAndCountsOutsideItsTutorial) {
    ready();
    DrawLine& line = *HowToDrawLine::Instance->drawLine;
    EXPECT_EQ(line.lenght, DrawLine::kAfterBounce);
    main->showmoreway();
    EXPECT_EQ(line.lenght, DrawLine::kAfterBounceTelescope);
    EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingShowMoreWay, 1);
    // Jumps ahead so that the next two calls are the fourth and fifth use, one on each side of the
    // point where the offer opens.
    DataCache::dataUsingItemCache.timesUsingShowMoreWay = 3;
    main->showmoreway();
    EXPECT_EQ(Prefs::get_int(kKeyOpenPackSpendUser), 0) << "the fourth use";
    main->showmoreway();
    EXPECT_EQ(Prefs::get_int(kKeyOpenPackSpendUser), 2) << "the fifth";
    // Put back to 0 first, or the 2 left by the fifth use would hide whether this call opened an
    // offer.
    Prefs::set_int(kKeyOpenPackSpendUser, 0);
    Prefs::set_int(std::string(kKeyBoughtPackSpend) + "1", 1);
    main->showmoreway();
    EXPECT_EQ(Prefs::get_int(kKeyOpenPackSpendUser), 0) << "a bought pack is not offered";

    VariableSystem::levelCurrent = 13;
    DataCache::dataUsingItemCache.timesUsingShowMoreWay = 0;
    main->showmoreway();
    EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingShowMoreWay, 0);
}

TEST_F(BoosterEffects, SuperSwapOpensTheCrateAndIsNotCountedInItsTutorialOrAWin) {
    ready();
    auto* crate = main->Box_animation->get<Box_animation>();
    ASSERT_TRUE(crate);
    SpriteRenderer& lid = *crate->arrBox2.front();
    EXPECT_EQ(lid.sprite, crate->arrSpriteBox2Lock.front());
    main->showThreeball();
    EXPECT_EQ(lid.sprite, crate->arrSpriteBox2Open.front());
    EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingThreeBall, 1);
    VariableSystem::levelCurrent = 14;
    main->showThreeball();
    // Back to a level where uses count, so that only the won game can keep the next call from
    // being counted. The total stays at the 1 of the first call.
    VariableSystem::levelCurrent = 30;
    play->gameStatus = GameState::Win;
    main->showThreeball();
    EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingThreeBall, 1);
}

TEST_F(BoosterEffects, APoseidonBubbleDarkensTheBoardForFourSeconds) {
    ready();
    ASSERT_TRUE(main->square);
    main->FunctionTurnOnBlackSquare();
    EXPECT_TRUE(main->square->active_self());
    run(3.0f);
    main->FunctionTurnOnBlackSquare();  // a second one restarts the wait
    // Six seconds after the first call and three after the second. Without the restart the first
    // wait would have run out at four seconds; now it ends at seven, just before the check at 7.2.
    run(3.0f);
    EXPECT_TRUE(main->square->active_self());
    run(1.2f);
    EXPECT_TRUE(main->square->active_self()) << "the hole opens out before the square hides";
    run(SquareScript::kDisableSeconds);
    EXPECT_FALSE(main->square->active_self());
}

TEST_F(BoosterEffects, TheLoadedItemsPostTheirNotices) {
    ready();
    auto& listener = main->object().add<Listener>();
    listener.Listen({"Play_red", "Play_blue", "Play_yellow", "Play_dragon", "play"});
    struct Case {
        std::array<bool, 4> items;
        std::vector<std::string> heard;
    };
    // The first flag posts Play_red and the last Play_yellow, followed by the general play. All
    // four together post Play_dragon alone, and the second flag by itself posts only play.
    const Case cases[] = {{{true, false, false, true}, {"Play_red", "Play_yellow", "play"}},
                          {{true, true, true, true}, {"Play_dragon"}},
                          {{false, true, false, false}, {"play"}}};
    for (const Case& c : cases) {
        listener.heard.clear();
        main->ChangeEffect(c.items);
        EXPECT_EQ(listener.heard, c.heard);
    }
}

// The press goes through the controller's checks: a loaded rainbow is given back, and nothing swaps.
TEST_F(BoosterEffects, TheSwapTargetAsksTheControllerWhichChecksFirst) {
    HeadlessApp screen;  // the input backend
    ready();
    Ref<Object> change = Object::find("Change");
    ASSERT_TRUE(change && change->get<ChangeBoost>());
    // Input is fed in screen coordinates, so the target's world position goes through the camera
    // first.
    const glm::vec2 at = Camera::main()->world_to_screen(glm::vec2(change->position()));
    // Press and release each get a frame of their own, so the input system sees the button go down
    // and then up.
    const auto press = [&] {
        Input::feed_press(0, at);
        frame();
        Input::feed_release(0, at);
        frame();
    };
    Ref<Object> a = loaded(), b = next();
    press();
    EXPECT_EQ(loaded(), b);
    EXPECT_EQ(next(), a);
    // Lets the first swap finish moving before the rainbow is loaded and the target pressed again.
    run(0.5f);

    spend(BoostType::RainBow, 2);
    ASSERT_EQ(loaded()->tag(), "Rainbow");
    press();
    EXPECT_EQ(loaded(), b) << "no swap";
    EXPECT_EQ(Prefs::get_int("RainBow"), 2) << "given back";
    EXPECT_NE(loaded()->tag(), "Rainbow");
}

TEST_F(BoosterEffects, TheFirstLevelsGiveTheLongerAimWithoutABoosterButTheTelescopeTutorial) {
    // The telescope's tutorial level starts with the plain length, while level 5 already has the
    // long one. showmoreway is not called here, so any count would come from setting up the level.
    for (const auto& [level, length] : {std::pair{5, DrawLine::kAfterBounceTelescope}, {13, DrawLine::kAfterBounce}}) {
        ready(level);
        EXPECT_EQ(HowToDrawLine::Instance->drawLine->lenght, length) << level;
        EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingShowMoreWay, 0) << "nothing is counted";
    }
}

TEST_F(BoosterEffects, ACombinedItemAnswersForEachItemItCarries) {
    ready();
    struct Case {
        const char* tag;
        BoostType item;
        bool carries;
    };
    const Case cases[] = {{"item_r_g", BoostType::RedBallBoost, true},
                          {"item_r_g", BoostType::BlueBallBoost, false},
                          {"item_g_b_y", BoostType::YellowBallBoost, true},
                          {"item_r_b", BoostType::GreenBallBoost, false},
                          {"item_fire", BoostType::RedBallBoost, false}};
    for (const Case& c : cases) {
        // Only the tag changes, while the bubble keeps its kind, so the answer must come from the
        // letters between the underscores. The r inside item_fire is no such part and must not
        // count as red.
        loaded()->set_tag(c.tag);
        EXPECT_EQ(main->CheckBoosterBallCombine(static_cast<int>(c.item)), c.carries) << c.tag;
    }
}

// A replayed daily challenge keeps its own stock: a cancelled rainbow goes back there, not to the saved count.
struct ReplayStock : DailyChallengeMain {
    // Counts what is handed back to the replay; other booster types are ignored.
    int rainbows = 0;
    void AddBooster(BoostType type, int count) override {
        if (type == BoostType::RainBow) rainbows += count;
    }
};

TEST_F(BoosterEffects, ADailyChallengeRefundGoesToItsReplayStock) {
    ready();
    auto& replay = main->object().add<ReplayStock>();
    DailyChallengeMain::Instance = replay;
    Prefs::set_int("RainBow", 3);
    // Loads the rainbow without spending from the saved stock, so that count must stay at 3; a
    // refund sent to the wrong place would make it 4.
    loaded_ball().SetBoost(BoostType::RainBow);
    EXPECT_TRUE(main->CheckRainbow());
    EXPECT_EQ(replay.rainbows, 1);
    EXPECT_EQ(Prefs::get_int("RainBow"), 3);
    // The instance is static, so it is cleared here to keep later refunds from going to this
    // test's stock.
    DailyChallengeMain::Instance.reset();
}

}  // namespace
}  // namespace gb
