/*
 * Drives a loaded level through its game states and checks what each request, wait and popup
 * leaves behind. Most tests fix a starting state with put, make a request through set_GameStatus
 * or a GamePlay method, let level time pass with frame or run, then read the state back. Other
 * fixtures load the level for start boosters and for the developer's panel. Boosters, developer
 * mode and the moves left sit in static variables or saved preferences, so the tests set the
 * values they depend on before the call under test.
 */
#include "level/game_play.h"

#include "level/level_data.h"
#include "level/mainscript.h"
#include "level/ui_top_bar.h"
#include "level/views/level_hud_view.h"
#include "level_fixture.h"
#include "net/remote_config_manager.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/app/headless_app.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/interface.h"
#include "platform/ui/selectable.h"
#include "scenes/game.h"
#include "social/duel/ui_pvp_notify.h"

namespace gb {
namespace {

struct LevelStates : testing::LevelFixture {
    void SetUp() override { load_level(); }
    // Puts the level straight into a state, without the side effects of entering it.
    void put(GameState state) { play->gameStatus = state; }
};

// Nothing here calls start_playing, so this is the state that loading alone leaves. The
// scene-level name must agree with the state held by the level.
TEST_F(LevelStates, TheControllerBlocksTheLevelUntilTheIntroEnds) {
    EXPECT_EQ(state(), GameState::BlockedGame);
    EXPECT_EQ(game::level_state(), "BlockedGame");
}

// The result depends on the state being left, not only on the one requested. A Tutorial request
// made while already in Tutorial therefore ends it and gives Playing.
TEST_F(LevelStates, TutorialIsKeptOnlyFromPlayingAndEveryOtherStateGivesPlaying) {
    struct Case {
        GameState from, gives;
    };
    for (Case c : {Case{GameState::Playing, GameState::Tutorial}, Case{GameState::Tutorial, GameState::Playing},
                   Case{GameState::PreTutorial, GameState::Playing}, Case{GameState::BlockedGame, GameState::Playing},
                   Case{GameState::Pause, GameState::Playing}, Case{GameState::WaitForItem, GameState::Playing}}) {
        put(c.from);
        play->set_GameStatus(GameState::Tutorial);
        EXPECT_EQ(state(), c.gives) << GameStateName(c.from);
    }
}

// Rough timeline after the request: the banner is still small after one frame, full size by 0.5 s,
// play begins by 1.05 s, and the banner is gone and the pause button usable by 2.05 s. Play starts
// before the last two are checked.
TEST_F(LevelStates, TheReadyGoSequenceRunsFromTheIntroAndHandsPlayOver) {
    ASSERT_TRUE(main->btnPause);
    EXPECT_FALSE(main->btnPause->get<Selectable>()->interactable());
    play->set_GameStatus(GameState::PreTutorial);
    EXPECT_EQ(state(), GameState::PreTutorial);
    EXPECT_TRUE(play->popUpReadyGo->active_self());
    frame();
    EXPECT_LT(play->popUpReadyGo->local_scale().x, 0.9f) << "the banner springs open";
    run(0.5f);
    EXPECT_FLOAT_EQ(play->popUpReadyGo->local_scale().x, 1);
    run(0.55f);
    EXPECT_EQ(state(), GameState::Playing);
    run(1.0f);
    EXPECT_FALSE(play->popUpReadyGo->active_self());
    EXPECT_TRUE(main->btnPause->get<Selectable>()->interactable());
    EXPECT_EQ(state(), GameState::Playing);
}

// The state still changes, but the banner belongs to the way in from the blocked intro, so a level
// already in play does not show it again.
TEST_F(LevelStates, PreTutorialFromPlayingRunsNoSecondReadyGo) {
    put(GameState::Playing);
    play->set_GameStatus(GameState::PreTutorial);
    EXPECT_EQ(state(), GameState::PreTutorial);
    EXPECT_FALSE(play->popUpReadyGo->active_self());
}

// The level-start offer follows the remote switch from level 23 on, unless a duel notice is up.
TEST_F(LevelStates, TheReadyGoShowsTheLevelStartOfferAsTheRemoteSwitchSays) {
    struct Case {
        bool remote;
        int level;
        bool duelShown, shown;
    };
    // The first case shows the offer, and each later one changes a single input that must hide it:
    // the switch, the duel notice, or a level one below the limit of 23.
    for (Case c : {Case{true, 30, false, true}, Case{false, 30, false, false}, Case{true, 30, true, false},
                   Case{true, 22, false, false}}) {
        RemoteConfigData config;
        config.data.ShowVideoAdsStartGame = c.remote;
        RemoteConfigManager::Config(config);
        VariableSystem::levelCurrent = c.level;
        play->UIPVPNotify->isOpened = c.duelShown;
        // The cases share one popup. Without hiding it here, the offer shown by the first case
        // would still be active in the second and fail it.
        play->popupMoreBall->set_active(false);
        play->ShowReadyGo();
        EXPECT_EQ(play->popupMoreBall->active_self(), c.shown) << c.remote << " " << c.level << " " << c.duelShown;
    }
    // Drops the configuration of the last case so that it does not carry over into later tests.
    RemoteConfigManager::ClearCache();
}

// A level-start offer bought during the banner gives Playing before the tutorial step: the step must not turn it
// into Tutorial, where the player could never shoot.
TEST_F(LevelStates, AnOfferBoughtDuringTheBannerLeavesTheLevelPlayable) {
    play->set_GameStatus(GameState::PreTutorial);
    run(0.5f);
    // Half a second is before the banner's own hand-over, which comes by about 1.05 s. The 2 s run
    // that follows goes past that step, so a late change to Tutorial would be seen.
    play->set_GameStatus(GameState::Playing);
    run(2.0f);
    EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(LevelStates, AClosedPopupHandsPlayBackASecondLaterEvenFromAnotherState) {
    put(GameState::Playing);
    play->set_GameStatus(GameState::WaitAfterClose);
    run(0.5f);
    // The Pause request falls inside the one-second wait and does not cancel it: 0.5 s and 0.6 s
    // make 1.1 s, by which time the wait has given Playing.
    play->set_GameStatus(GameState::Pause);
    run(0.6f);
    EXPECT_EQ(state(), GameState::Playing);
}

// A wait still running when the level is lost or won must not undo the loss (counted twice) or the win.
TEST_F(LevelStates, AWaitEndingAfterAWinOrALossRequestsNothing) {
    for (GameState end : {GameState::GameOver, GameState::Win}) {
        put(GameState::Playing);
        play->set_GameStatus(GameState::WaitAfterClose);
        run(0.5f);
        // Written directly, so that only the running wait could change the state afterwards and no
        // win or loss handling takes part.
        put(end);
        run(0.6f);
        EXPECT_EQ(state(), end) << GameStateName(end);
    }
}

TEST_F(LevelStates, RequestingWaitAfterCloseAgainStartsAnotherWait) {
    // Sets the state without starting a wait, so the level already is in the state about to be
    // requested. The request must not be dropped as a repeat, or the level would stay here and
    // never return to Playing.
    put(GameState::WaitAfterClose);
    play->set_GameStatus(GameState::WaitAfterClose);
    run(1.05f);
    EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(LevelStates, WinRecordsTheMovesLeftAndStartsOneSequence) {
    put(GameState::Playing);
    LevelData::limitAmount = 7;
    play->set_GameStatus(GameState::Win);
    EXPECT_TRUE(play->winStarted);
    EXPECT_EQ(LevelData::WinAmount, 7);
    // Leaves Win directly so that the next request is a change of state again. The moves left are
    // recorded anew on that request, 4 replacing 7, although winStarted was already set by the
    // first.
    put(GameState::Pause);
    LevelData::limitAmount = 4;
    play->set_GameStatus(GameState::Win);
    EXPECT_EQ(LevelData::WinAmount, 4);
    EXPECT_EQ(state(), GameState::Win);
}

TEST_F(LevelStates, PauseStopsPlayAndTheIslandMiniGamesResumeASecondLater) {
    put(GameState::Playing);
    play->OnClickPause();
    EXPECT_EQ(state(), GameState::Pause);
    play->isMiniGameYourIsland = true;
    // The first click left the level in Pause, so play is restored before the second. With the
    // island flag set, the same click starts the one-second wait instead of a lasting pause.
    put(GameState::Playing);
    play->OnClickPause();
    EXPECT_EQ(state(), GameState::WaitAfterClose);
    run(1.05f);
    EXPECT_EQ(state(), GameState::Playing);
}

// A round trip through the background pauses only when no tutorial is running. The first trip,
// with the tutorial flag set, must leave Playing untouched, which also lets the second trip start
// from the same state.
TEST_F(LevelStates, ComingBackFromTheBackgroundWhilePlayingPauses) {
    put(GameState::Playing);
    play->tutorialManager = Object::create("tutorial").add<TutorialManager>();
    play->tutorialManager->isHaveTutorial = true;
    Loop::set_background(true);
    Loop::set_background(false);
    EXPECT_EQ(state(), GameState::Playing);
    play->tutorialManager->isHaveTutorial = false;
    Loop::set_background(true);
    Loop::set_background(false);
    EXPECT_EQ(state(), GameState::Pause);
}

// The limit is looked at every frame, so each new value needs a frame before the flag is read. At
// 11 nothing happens; at 10 the flag, the banner and its animation start together.
TEST_F(LevelStates, TheOutOfMovesWarningShowsOnceAtExactlyTenMoves) {
    put(GameState::Playing);
    LevelData::limitAmount = 11;
    frame();
    EXPECT_FALSE(play->outofmove);
    LevelData::limitAmount = 10;
    frame();
    EXPECT_TRUE(play->outofmove);
    EXPECT_TRUE(play->preOutOfMoves->active_self());
    ASSERT_TRUE(play->skeletonGraphic && play->skeletonGraphic->valid());
    EXPECT_EQ(play->skeletonGraphic->skeleton().current_animation(), "start_move_left");
    EXPECT_TRUE(play->Tenball->active_self());
    // The limit is still 10 when the banner has gone, so staying at ten does not bring it back.
    run(1.5f);
    EXPECT_FALSE(play->preOutOfMoves->active_self());
    // Moves granted re-arm it.
    main->add1ball();
    frame();
    EXPECT_FALSE(play->outofmove);
}

struct StartBoosters : testing::LevelFixture {
    void SetUp() override { load_level(20); }
};

// Each chosen start booster is taken from the stock once, clamped to 0..1000; the moves booster too, so that one
// piece does not last for ever. The free ones take nothing.
TEST_F(StartBoosters, AChosenBoosterIsSpentOnceAndAFreeOneNever) {
    struct Case {
        bool* flag;
        BoostType type;
        int saved, left;
    };
    // The saved and left columns cover both ends of the clamp. With 0 saved the stock stays at 0,
    // and 2000 less one is 1999, which is cut to 1000; clamping before subtracting would leave
    // 999.
    const Case cases[] = {
        {&VariableSystem::IsUseThreeBalls, BoostType::ThreeBallShow, 2, 1},
        {&VariableSystem::IsUseShowMoreWay, BoostType::ShowMoreWay, 0, 0},
        {&VariableSystem::IsUseLockDevil, BoostType::LockDevil, 5, 4},
        {&VariableSystem::IsUseLockDead, BoostType::LockDead, 1, 0},
        {&VariableSystem::IsUseLockHolo, BoostType::LocksubHolo, 2000, 1000},
        {&VariableSystem::IsUseThreeBallsBoost, BoostType::ThreeBallsBoost, 3, 2},
    };
    // All flags are set before the single call, so one pass has to handle every booster and clear
    // each flag.
    for (const Case& c : cases) {
        Prefs::set_int(BoostTypeName(c.type), c.saved);
        *c.flag = true;
    }
    play->OnCheckUsingBoosterNormal();
    for (const Case& c : cases) {
        EXPECT_EQ(Prefs::get_int(BoostTypeName(c.type)), c.left) << BoostTypeName(c.type);
        EXPECT_FALSE(*c.flag);
    }
    EXPECT_EQ(LevelData::limitAmount, 23);
    // ShowMoreWay had nothing in stock, yet its effect must be on: the flag decides whether a
    // booster applies, not the saved count.
    EXPECT_TRUE(play->isUsingThreeBall && play->isUsingMoreWay && play->isUsingLockDevil && play->isUsingLockDead &&
                play->isUsingLockSubHolo);
    EXPECT_TRUE(main->boosterBreak);

    // The free flags go through their own method. Three more moves take the limit from 23 to 26,
    // while the stocks keep the 2 and 4 left by the table above.
    VariableSystem::IsUseThreeBallsBoostFree = true;
    VariableSystem::IsUseLockDevilFree = true;
    play->OnCheckUsingBoosterFree();
    EXPECT_EQ(LevelData::limitAmount, 26);
    EXPECT_EQ(Prefs::get_int("ThreeBallsBoost"), 2);
    EXPECT_EQ(Prefs::get_int("LockDevil"), 4);
    EXPECT_FALSE(VariableSystem::IsUseThreeBallsBoostFree || VariableSystem::IsUseLockDevilFree);
}

TEST_F(StartBoosters, TheReadyGoAppliesThemOnceOnly) {
    Prefs::set_int("ThreeBallsBoost", 1);
    VariableSystem::IsUseThreeBallsBoost = true;
    start_playing();
    EXPECT_EQ(LevelData::limitAmount, 23);
    // Asks for the boosters a second time, after the ready-go has applied them. The limit must
    // stay at 23 rather than grow by another three, and the single piece is spent once.
    play->CheckUsingItemInMap();
    EXPECT_EQ(LevelData::limitAmount, 23);
    EXPECT_EQ(Prefs::get_int("ThreeBallsBoost"), 0);
}

// The developer's panel shows only in developer mode, and its "Win" button wins the level by a real tap.
struct DeveloperLevel : testing::LevelFixture {
    HeadlessApp app;  // its input pump turns the fed touches into taps on the interface
    void SetUp() override {
        VariableSystem::devMode = true;
        load_level();
    }
    // The flag is static and outlives the fixture. Clearing it here, even after a failed test,
    // keeps the panel hidden for tests that expect an ordinary player.
    ~DeveloperLevel() override { VariableSystem::devMode = false; }
    // Presses and releases the first button with the given name, with app steps between so that
    // the input pump sees two separate events. Returns false when no such button is on the
    // interface.
    bool tap(std::string_view role) {
        for (const ButtonInfo& b : Interface::buttons()) {
            if (b.name != role) continue;
            Input::feed_press(0, b.centre);
            app.step(2);
            Input::feed_release(0, b.centre);
            app.step();
            return true;
        }
        return false;
    }
};

TEST_F(DeveloperLevel, ThePanelShowsInDeveloperModeAndItsWinButtonWins) {
    ASSERT_TRUE(play->pnHack);
    EXPECT_TRUE(play->pnHack->active_self());
    start_playing();
    ASSERT_TRUE(tap("GamePlay/wintest"));
    EXPECT_EQ(state(), GameState::Win);
}

TEST_F(LevelStates, ThePanelOfTheDeveloperStaysHiddenForAPlayer) {
    ASSERT_TRUE(play->pnHack);
    EXPECT_FALSE(play->pnHack->active_self());
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST_F(LevelStates, TheTopBarLightsTheStarsReachedAtMostFour) {
    auto& bar = Object::create("top").add<UITopBar>();
    for (int i = 0; i < 4; ++i) bar.lstStarOn.emplace_back(Object::create("star"));
    struct Case {
        int stars, lit;
    };
    // The order matters as much as the values: 0 after 2 and -1 after 9 show that SetStar also
    // puts out stars lit by an earlier call. Nine is cut to the four stars present.
    for (Case c : {Case{2, 2}, Case{0, 0}, Case{9, 4}, Case{-1, 0}}) {
        bar.SetStar(c.stars);
        int lit = 0;
        for (auto& star : bar.lstStarOn) lit += star->active_self() ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << c.stars;
    }
}

}  // namespace
}  // namespace gb
