// The screens that end a level, in the real level scene: pause and quit with the lives they spend or give back, the
// boss transition and game over with the losses they count, a partner's thanks and the level-complete transition.

#include <gmock/gmock.h>

#include "../../level/level_fixture.h"
#include "daily/daily_challenge_main.h"
#include "data/key_data.h"
#include "map/level_screens/form_game_over.h"
#include "map/level_screens/form_pause.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/form_pre_complete.h"
#include "map/level_screens/form_pre_game_over.h"
#include "map/level_screens/form_quit.h"
#include "map/level_screens/form_show_partner.h"
#include "map/level_screens/ui_watch_video_gift_box.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween_set.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/display/cloud_replay_game.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

// The scene table outlives a test, so the map's stand-in counts into a static.
int maps = 0;

struct LevelExits : testing::LevelFixture {
    FormPause* pause = nullptr;

    void SetUp() override {
        LocalizationManager::GetOrCreate().ChooseLanguage("English");
        maps = 0;
        load_level(20, 3, 30);
        start_playing();
        VariableSystem::LevelMax(30);
        pause = dynamic_cast<FormPause*>(play->formPause.get());
        ASSERT_NE(pause, nullptr);
        // Started from the pre-level popup: one of five lives spent.
        VariableSystem::Heart(4);
        Scenes::add("MapNew", [](Scene&) { ++maps; });
    }
    void TearDown() override { DailyChallengeMain::Instance.reset(); }
    FormQuit& quit() { return *pause->formQuit; }
    // Marks the scene, to tell a reload of the level from staying in it.
    void mark() { Object::create("Marker"); }
    bool reloaded() const { return !Object::find("Marker") && maps == 0; }
};

TEST_F(LevelExits, HomeBeforeTheFirstShotGivesTheLifeBack) {
    play->OnClickPause();
    EXPECT_EQ(state(), GameState::Pause);
    EXPECT_TRUE(pause->isOpened);
    pause->backHome();
    pause->backHome();  // a second press loads nothing more
    run(0.5f);
    EXPECT_EQ(VariableSystem::Heart(), 5);
    EXPECT_EQ(maps, 1);
}

TEST_F(LevelExits, HomeAfterAShotAsksAndQuittingLosesTheLife) {
    play->isShooted = true;
    play->OnClickPause();
    pause->backHome();
    EXPECT_TRUE(quit().isOpened);
    quit().OnClickQuit();
    quit().OnClickQuit();
    run(1.9f);
    EXPECT_EQ(maps, 0);  // the advert's two seconds come first
    run(0.5f);
    EXPECT_EQ(maps, 1);
    EXPECT_EQ(VariableSystem::Heart(), 4);
}

TEST_F(LevelExits, ResumingFromEitherScreenPlaysOnASecondLater) {
    play->isShooted = true;
    play->OnClickPause();
    pause->backHome();
    main->touch = true;
    quit().OnClickResume();
    EXPECT_FALSE(main->touch);
    EXPECT_EQ(state(), GameState::WaitAfterClose);
    run(1.1f);
    EXPECT_EQ(state(), GameState::Playing);
    play->OnClickPause();
    pause->OnClickClose();
    run(1.1f);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_EQ(maps, 0);
}

TEST_F(LevelExits, ReplaySpendsALifeUnlessLivesAreFreeAndWithoutOneGoesToTheMap) {
    const struct {
        int hearts;
        bool unlimited;
        int left, levels, maps;
    } cases[] = {{1, false, 0, 1, 0}, {3, true, 3, 1, 0}, {0, false, 0, 0, 1}};
    for (const auto& c : cases) {
        SetUp();
        VariableSystem::Heart(c.hearts);
        VariableSystem::isLimitedTime = c.unlimited;
        maps = 0;
        mark();
        play->OnClickPause();
        pause->ReplayGame();
        run(0.5f);
        EXPECT_EQ(VariableSystem::Heart(), c.left) << c.hearts;
        EXPECT_EQ(reloaded(), c.levels == 1) << c.hearts;
        EXPECT_EQ(maps, c.maps) << c.hearts;
    }
    VariableSystem::isLimitedTime = false;
}

// A replay would start the challenge's story level as a normal level, and home would leave the map on it.
TEST_F(LevelExits, InTheDailyChallengeReplayIsHiddenAndHomeReturnsToTheHighestLevel) {
    DailyChallengeMain::Instance = Object::create("daily").add<DailyChallengeMain>();
    VariableSystem::LevelMax(40);
    mark();
    play->OnClickPause();
    EXPECT_FALSE(pause->btnReplay->active_self());
    pause->ReplayGame();
    run(0.5f);
    EXPECT_FALSE(reloaded());
    EXPECT_EQ(VariableSystem::Heart(), 4);
    pause->backHome();
    run(0.5f);
    EXPECT_EQ(maps, 1);
    EXPECT_EQ(VariableSystem::Heart(), 4);  // no refund in the challenge
    EXPECT_TRUE(VariableSystem::DailyChallengeReplay());
    EXPECT_EQ(VariableSystem::levelCurrent, 40);
}

// Leaving through the pause screen would end the scene before the win is recorded, and resuming after a loss would
// start the lose sequence again.
// An island mini game's pause used to set the resume wait over a win or a loss, which then handed back Playing.
TEST_F(LevelExits, ThePauseScreenDoesNotOpenOnceTheLevelIsWonOrLost) {
    for (bool mini_game : {false, true}) {
        play->isMiniGameYourIsland = mini_game;
        for (GameState ended : {GameState::Win, GameState::GameOver}) {
            play->set_GameStatus(ended);
            play->OnClickPause();
            pause->Open();
            EXPECT_FALSE(pause->isOpened);
            EXPECT_EQ(state(), ended) << (mini_game ? "mini game" : "level");
        }
    }
}

TEST_F(LevelExits, SwitchesSaveSoundAndMusic) {
    play->OnClickPause();
    pause->ChangeSound();
    EXPECT_FALSE(VariableSystem::isSound);
    EXPECT_EQ(Prefs::get_text(KeyData::keySound), "False");
    pause->ChangeMusic();
    EXPECT_EQ(Prefs::get_text(KeyData::keyMusic), "False");
    pause->ChangeSound();
    pause->ChangeMusic();
    EXPECT_EQ(Prefs::get_text(KeyData::keySound), "True");
    EXPECT_TRUE(VariableSystem::isMusic);
}

struct GameOver : LevelExits {
    FormPreGameOver& boss() { return *play->popUpPreGameOver; }
    FormGameOver& over() { return *boss().formGameOver; }
};

TEST_F(GameOver, TheBossLeadsToTheGameOverScreenWhichCountsEachLoss) {
    Prefs::set_int("TimesLoseInLevel30", 2);
    boss().Open();
    run(4.6f);  // fades of 0.5 s each, the boss's 2.7 s
    EXPECT_FALSE(over().isOpened);
    run(0.2f);
    ASSERT_TRUE(over().isOpened);
    EXPECT_EQ(Prefs::get_int("TimesLoseInLevel30"), 3);
    EXPECT_EQ(Prefs::get_int("CountLevelLose30"), 1);
    EXPECT_FALSE(over().btnReplay->object().active_self());
    run(2.5f);  // panel, bar, then the lives one by one
    EXPECT_TRUE(over().btnReplay->object().active_self());
    EXPECT_TRUE(over().btnClose->object().active_self());
}

// A second game over used to drift its clouds in with the rain of the first already falling from them.
TEST_F(GameOver, TheCloudsRainOnlyOnceTheyHaveDriftedIn) {
    const auto raining = [this] {
        int n = 0;
        for (const auto& cloud : over().lstCloud) n += cloud->objRain->active_in_hierarchy() ? 1 : 0;
        return n;
    };
    const int clouds = static_cast<int>(over().lstCloud.size());
    ASSERT_GT(clouds, 0);
    for (int opening = 0; opening < 2; ++opening) {
        over().Open();
        run(0.6f);
        EXPECT_EQ(raining(), 0) << "opening " << opening;
        run(1);
        EXPECT_EQ(raining(), clouds) << "opening " << opening;
    }
}

TEST_F(GameOver, TheLifePicturesShowTheLivesLeft) {
    for (int lives : {0, 4}) {
        VariableSystem::Heart(lives);
        over().Open();
        for (size_t i = 0; i < over().lstImgHearts.size(); ++i)
            EXPECT_EQ(over().lstImgHearts[i]->picture() == over().sprHeartOn, static_cast<int>(i) < lives) << i;
    }
}

TEST_F(GameOver, ReplayOpensThePreLevelPopupOnceAndQuitGoesToTheMap) {
    over().Open();
    over().Replay();
    over().Replay();
    run(2.2f);
    EXPECT_TRUE(play->formPopupPlay->isOpened);
    EXPECT_EQ(VariableSystem::Heart(), 4);  // the popup's Play spends it
    over().Open();
    over().Quit();
    run(2.2f);
    EXPECT_EQ(maps, 1);
    EXPECT_FALSE(VariableSystem::isWinningMatch);
}

TEST_F(GameOver, ADailyChallengeLossCountsNothingAndMarksTheReplay) {
    DailyChallengeMain::Instance = Object::create("daily").add<DailyChallengeMain>();
    boss().Open();
    run(5);
    EXPECT_FALSE(over().isOpened);
    EXPECT_TRUE(VariableSystem::DailyChallengeReplay());
    EXPECT_EQ(Prefs::get_int("CountLevelLose30"), 0);
}

struct PartnerWin : LevelExits {
    FormShowPartner& thanks() { return *play->formShowPartner; }
    FormPreComplete& complete() { return *play->popupPreWinGame; }
};

TEST_F(PartnerWin, ThanksThenThePartnerCheersThenTheWinScreen) {
    Prefs::set_int("RateGame", 1);
    thanks().id = 1;
    thanks().Open();
    EXPECT_EQ(thanks().txtDes->text(), "Thank you! You're so kind.");
    VariableSystem::levelCurrent = 8;  // the win sequence moves on while the thanks show
    run(0.6f);
    EXPECT_TRUE(thanks().lstObject[1]->active_self());
    run(3.2f);
    EXPECT_TRUE(complete().isOpened);
    ASSERT_TRUE(complete().objTarget);
    ASSERT_TRUE(complete().objBag);
    ASSERT_TRUE(complete().objCam);
    ASSERT_TRUE(complete().transChar);
    ASSERT_TRUE(complete().transShip);
    EXPECT_TRUE(complete().objTarget->active_self());
    EXPECT_TRUE(complete().objBag->active_self());
    EXPECT_FALSE(complete().objCam->children().empty()) << "the loaded bubbles";
    run(0.4f);  // the hero and his ship have left
    EXPECT_TRUE(complete().lstPartner[1]->object().active_self());
    EXPECT_NEAR(complete().transChar->position().y, -7.64f, 1e-3f);
    EXPECT_NEAR(complete().transShip->position().y, -12, 1e-3f);
    // The level's top bar, the crate and the loaded bubbles make way for the partner.
    EXPECT_FALSE(complete().objTarget->active_self());
    EXPECT_FALSE(complete().objBag->active_self());
    for (Object* bubble : complete().objCam->children()) EXPECT_FALSE(bubble->active_self()) << bubble->name();
    EXPECT_FALSE(win->isOpened);
    run(2.7f);
    EXPECT_TRUE(win->isOpened);
}

TEST_F(PartnerWin, WithoutAPartnerToShowTheTransitionHandsOverAtOnce) {
    Prefs::set_int("RateGame", 1);
    for (int level : {8, 9}) {
        complete().isShowPartner = level == 9;
        VariableSystem::levelCurrent = level;
        win->isOpened = false;
        complete().Open();
        EXPECT_TRUE(win->isOpened) << level;
    }
    EXPECT_EQ(FormPreComplete::PartnerAfter(18), 3);
    EXPECT_EQ(FormShowPartner::ThanksKey(4), nullptr);
}

// The map sets the flag only when it next loads; a replay from the same win screen would still spend a life.
TEST_F(LevelExits, AnUnlimitedLivesGiftFreesLivesAtOnce) {
    VariableSystem::isLimitedTime = false;
    UIWatchVideoGiftBox::Grant(RewardType::UnLimitTimePlay, 30);
    EXPECT_TRUE(VariableSystem::isLimitedTime);
    VariableSystem::isLimitedTime = false;
}

}  // namespace
}  // namespace gb
