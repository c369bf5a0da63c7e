#include "level/game_play.h"

#include <algorithm>
#include <array>

#include "boosters/tutorial_manager.h"
#include "daily/daily_challenge_main.h"
#include "daily/form_mission.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/init_script.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/creator_ball/creator_ball.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "map/prompts/ui_push.h"
#include "net/remote_config_manager.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/prefs/prefs.h"
#include "platform/scene.h"
#include "platform/system/random.h"
#include "shop/hx_interface.h"
#include "social/duel/ui_pvp_notify.h"
#include "social/duel/ui_rival_game_play.h"
#include "ui/audio/sound_base.h"
#include "ui/forms/form_base.h"

namespace gb {

namespace {
constexpr int kMoreWayBelowLevel = 15;    // the long aim line of the early levels
constexpr int kStartOfferFromLevel = 23;  // the level-start offer
constexpr float kOutOfMovesAt = 10;       // moves left when the warning shows
constexpr float kOutOfMovesShown = 1.4f;  // seconds the warning stays
constexpr float kBabyTextPause = 2.0f;    // seconds between two freed-target texts
constexpr int kStockCap = 1000;

constexpr std::array<std::string_view, 12> kStateNames = {"Playing",     "Highscore", "GameOver",    "WaitNextShoot",
                                                          "Pause",       "Win",       "WaitForItem", "WaitAfterClose",
                                                          "BlockedGame", "Tutorial",  "PreTutorial", "PreOver"};

void PlayClip(const AudioClip& clip) {
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySound(clip);
}

bool DailyChallengeRuns() {
    return static_cast<bool>(DailyChallengeMain::Instance);
}
}  // namespace

std::string_view GameStateName(GameState state) {
    auto index = static_cast<size_t>(state);
    return index < kStateNames.size() ? kStateNames[index] : std::string_view{};
}

void SpendStartBooster(BoostType type) {
    std::string key(BoostTypeName(type));
    Prefs::set_int(key, std::clamp(Prefs::get_int(key) - 1, 0, kStockCap));
    if (InitScript::Instance)
        InitScript::Instance->ReloadBoosts();
    else
        VariableSystem::ReloadBoosts();
}

// ---- The state machine ----

void GamePlay::set_GameStatus(GameState state) {
    // Tutorial is a request, not a state to keep: asked again it gives Playing, so that a second request (the
    // banner's, a tutorial picture's) cannot lock the level out of shooting.
    if (state == gameStatus && state != GameState::Tutorial) {
        if (state == GameState::WaitAfterClose) start_routine(IEWaitAfterClose());
        return;
    }
    switch (state) {
        case GameState::GameOver:
            if (HX_Interface::Current) HX_Interface::Current->LogEvtLevel(VariableSystem::levelCurrent);
            gameStatus = state;
            start_routine(LoseAction());
            return;
        case GameState::Win:
            LevelData::WinAmount = LevelData::limitAmount;
            // A swap made while the winning shot resolved must not freeze the queue: the bonus bubbles need it.
            Grid::waitForAnim = false;
            gameStatus = state;
            if (winStarted) return;
            if (isMiniGameYourIsland) {
                start_routine(MiniGameWinAction());
            } else {
                if (HX_Interface::Current)
                    HX_Interface::Current->LogEvtString("ad_WinLevel_" + std::to_string(VariableSystem::levelCurrent));
                start_routine(WinAction());
            }
            return;
        case GameState::WaitAfterClose:
            gameStatus = state;
            start_routine(IEWaitAfterClose());
            return;
        case GameState::Tutorial:
            gameStatus = gameStatus == GameState::Playing ? GameState::Tutorial : GameState::Playing;
            return;
        case GameState::PreTutorial:
            if (gameStatus != GameState::Playing) ShowReadyGo();
            gameStatus = state;
            return;
        default: gameStatus = state; return;
    }
}

// A wait that ends after the level was won or lost hands nothing back: the loss or the win stands.
Routine GamePlay::IEWaitAfterClose() {
    co_await seconds(kWaitAfterClose);
    if (gameStatus == GameState::GameOver || gameStatus == GameState::Win) co_return;
    set_GameStatus(GameState::Playing);
}

// ---- Creation and frames ----

void GamePlay::awake() {
    Instance = this;
    if (SoundBase::Instance) SoundBase::Instance->PlayMusicInGame();
    // The map and island scenes write the mode; an empty one (a level started without them) is no mini game.
    std::string mode = VariableSystem::MiniGameMode();
    isMiniGameYourIsland = !mode.empty() && mode.find(BoostTypeName(BoostType::None)) == std::string::npos;
    if (GameManagers::Instance() && GameManagers::Instance()->isBackgroundInGameLoaded) RandomBackground();
}

void GamePlay::RandomBackground() {
    if (VariableSystem::levelCurrent <= 1 || !GameManagers::Instance()) return;
    int floors = static_cast<int>(GameManagers::Instance()->lstFloorReference.size());
    log::info("=================> MAX BG={}", floors + 1);
    idFloor = Random::range(0, floors + 1);
}

bool GamePlay::ShootBlocked() const {
    return tutorialManager && tutorialManager->isBlockShoot;
}

void GamePlay::SetIAPLoadingActive(bool state) {
    if (objLoadingIAP) objLoadingIAP->set_active(state);
}

void GamePlay::OnTestPush() {
    if (formPush) formPush->Open();
}

void GamePlay::start() {
    if (HX_Interface::Current) HX_Interface::Current->LogEvtLevel(VariableSystem::levelCurrent);
    if (pnHack) pnHack->set_active(VariableSystem::devMode);
    // A mini game has no pause screen.
    if (isMiniGameYourIsland && mainscript::Instance)
        for (const Ref<Object>& pause : {mainscript::Instance->btnPause, mainscript::Instance->btnPause2})
            if (pause) pause->set_active(false);
    if (VariableSystem::levelCurrent < kMoreWayBelowLevel && gameStatus == GameState::Playing && mainscript::Instance)
        mainscript::Instance->ShowMoreWayLevel1To15();
}

void GamePlay::update() {
    if (isDuration) timeDuration += Time::delta;
    if (isShowBabytext) {
        timeNextShowText += Time::delta;
        if (timeNextShowText > kBabyTextPause) {
            isShowBabytext = false;
            timeNextShowText = 0;
        }
    }
    if (LevelData::limitAmount == kOutOfMovesAt && gameStatus == GameState::Playing && !outofmove) ShowPreOutofmove();
}

void GamePlay::on_destroy() {
    // A scene left, or the game closed, while the win's record was still due.
    RecordPendingWin();
    VariableSystem::SaveData();
    DataCache::SaveAchievementCache(false);
    DataCache::SaveDataUsingItem(false);
    DataCache::SaveInforUser("");
    DataCache::SaveLevelData(false);
    if (Instance == this) Instance.reset();
}

void GamePlay::on_application_pause(bool paused) {
    // A game sent to the background may never come back: a win still due is recorded and saved now.
    if (paused && pendingWin) {
        RecordPendingWin();
        DataCache::SaveAchievementCache(false);
    }
    bool tutorial = tutorialManager && tutorialManager->isHaveTutorial;
    if (!paused && gameStatus == GameState::Playing) {
        if (tutorial) return;
        gameStatus = GameState::Pause;
        if (formPause) formPause->Open();
        return;
    }
    Prefs::set_int(KeyData::keyHeart, VariableSystem::Heart());
}

// ---- The start of a level ----

void GamePlay::ShowReadyGo() {
    if (SoundBase::Instance) PlayClip(SoundBase::Instance->ready);
    if (popUpReadyGo) popUpReadyGo->set_active(true);
    ShowBtnUI();
    start_routine(IETutorialStep());
    if (UIPVPNotify) UIPVPNotify->Init();
    bool duelShown = UIPVPNotify && UIPVPNotify->isOpened;
    if (!isMiniGameYourIsland && !DailyChallengeRuns() && !duelShown &&
        VariableSystem::levelCurrent >= kStartOfferFromLevel && popupMoreBall)
        popupMoreBall->set_active(RemoteConfigManager::Config().ShowVideoAdsStartGame);
}

void GamePlay::ShowBtnUI() {
    log::info("===================> Show Button UI");
    if (objBoxball) objBoxball->set_active(true);
    if (creatorBall::Instance) creatorBall::Instance->createItemfree(LevelData::Id_item);
    OnCheckUsingBoosterNormal();
    OnCheckUsingBoosterFree();
    log::info("===================> Show Bar Bottom: {}", VariableSystem::isHaveBottomItem ? "True" : "False");
    if (VariableSystem::isHaveBottomItem && animbottomBar) animbottomBar->set_active(true);
}

// The banner's Tutorial request turns PreTutorial into Playing; when a bought level-start offer has already given
// Playing, the request is skipped, since it would lock the level in Tutorial.
Routine GamePlay::IETutorialStep() {
    co_await seconds(1);
    if (gameStatus != GameState::Playing) set_GameStatus(GameState::Tutorial);
    co_await seconds(1);
    if (popUpReadyGo) popUpReadyGo->set_active(false);
    if (tutorialManager) tutorialManager->ShowTutorial();
    if (mainscript::Instance) mainscript::Instance->showbuttonpause();
}

namespace {
// A chosen start booster counts for the missions; a free one does not.
void CountStartBooster() {
    FormMission::AddAchievement(1, 1);
    FormMission::AddMissionDaily(3, 1);
}
}  // namespace

void GamePlay::OnCheckUsingBoosterNormal() {
    mainscript* main = mainscript::Instance.get();
    if (VariableSystem::IsUseThreeBalls) {
        VariableSystem::IsUseThreeBalls = false;
        if (main) main->showThreeball();
        isUsingThreeBall = true;
        CountStartBooster();
        SpendStartBooster(BoostType::ThreeBallShow);
        if (main) main->boosterBreak = true;
    }
    if (VariableSystem::IsUseShowMoreWay) {
        VariableSystem::IsUseShowMoreWay = false;
        if (main) main->showmoreway();
        CountStartBooster();
        SpendStartBooster(BoostType::ShowMoreWay);
        isUsingMoreWay = true;
    }
    if (VariableSystem::IsUseLockDevil) {
        VariableSystem::IsUseLockDevil = false;
        isUsingLockDevil = true;
        if (main) main->lockdevil();
        SpendStartBooster(BoostType::LockDevil);
        CountStartBooster();
    }
    if (VariableSystem::IsUseLockDead) {
        VariableSystem::IsUseLockDead = false;
        isUsingLockDead = true;
        if (main) main->lockdead();
        SpendStartBooster(BoostType::LockDead);
        CountStartBooster();
    }
    if (VariableSystem::IsUseLockHolo) {
        VariableSystem::IsUseLockHolo = false;
        isUsingLockSubHolo = true;
        if (main) main->locksubholo();
        SpendStartBooster(BoostType::LocksubHolo);
        CountStartBooster();
    }
    // Spent like the other five, so that one piece gives its moves once.
    if (VariableSystem::IsUseThreeBallsBoost) {
        VariableSystem::IsUseThreeBallsBoost = false;
        if (main) main->ChangeLimitCount(3);
        SpendStartBooster(BoostType::ThreeBallsBoost);
    }
}

void GamePlay::OnCheckUsingBoosterFree() {
    mainscript* main = mainscript::Instance.get();
    if (VariableSystem::IsUseShowMoreWayFree) {
        VariableSystem::IsUseShowMoreWayFree = false;
        if (main) main->showmoreway();
        isUsingMoreWay = true;
    }
    if (VariableSystem::IsUseThreeBallsFree) {
        VariableSystem::IsUseThreeBallsFree = false;
        if (main) main->showThreeball();
        isUsingThreeBall = true;
        if (main) main->boosterBreak = true;
    }
    if (VariableSystem::IsUseLockDevilFree) {
        VariableSystem::IsUseLockDevilFree = false;
        if (main) main->lockdevil();
        isUsingLockDevil = true;
    }
    if (VariableSystem::IsUseLockDeadFree) {
        VariableSystem::IsUseLockDeadFree = false;
        if (main) main->lockdead();
        isUsingLockDead = true;
    }
    if (VariableSystem::IsUseLockHoloFree) {
        VariableSystem::IsUseLockHoloFree = false;
        if (main) main->locksubholo();
        isUsingLockSubHolo = true;
    }
    if (VariableSystem::IsUseThreeBallsBoostFree) {
        VariableSystem::IsUseThreeBallsBoostFree = false;
        if (main) main->ChangeLimitCount(3);
    }
}

void GamePlay::CheckUsingItemInMap() {
    OnCheckUsingBoosterNormal();
    OnCheckUsingBoosterFree();
}

void GamePlay::ShowPreOutofmove() {
    if (preOutOfMoves) preOutOfMoves->set_active(true);
    if (skeletonGraphic && skeletonGraphic->valid())
        skeletonGraphic->skeleton().set_animation(0, "start_move_left", false);
    start_routine(IEHidePreOutOfMoves());
    bool miniMap = GameManagers::Instance() && GameManagers::Instance()->isMiniMapLoaded;
    if (!DailyChallengeRuns() && !miniMap && Tenball) Tenball->set_active(true);
    if (SoundBase::Instance) PlayClip(SoundBase::Instance->pop_preOuOfMove);
    outofmove = true;
}

Routine GamePlay::IEHidePreOutOfMoves() {
    co_await seconds(kOutOfMovesShown);
    if (preOutOfMoves) preOutOfMoves->set_active(false);
}

// ---- Controls ----

void GamePlay::ChangeBoost() {
    if (!mainscript::Instance) return;
    if (mainscript::Instance->boosterBreak)
        mainscript::Instance->ChangeThreeBoost();
    else
        mainscript::Instance->ChangeBoost();
}

void GamePlay::OnClickPause() {
    log::info("==============> PAUSE");
    if (tutorialManager && tutorialManager->isHaveTutorial) return;
    log::info("=================> PAUSED");
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySoundClick();
    // A won or lost level keeps its state: the resume would hand a finished level back to the player.
    if (GameStatus() == GameState::Win || GameStatus() == GameState::GameOver) return;
    // The island mini games have no pause screen: play resumes a second later.
    if (isMiniGameYourIsland) {
        set_GameStatus(GameState::WaitAfterClose);
        return;
    }
    // The pause screen sets Pause itself.
    if (formPause)
        formPause->Open();
    else
        set_GameStatus(GameState::Pause);
}

void GamePlay::LoadScene(std::string_view name) {
    if (objLoading) objLoading->set_active(true);
    start_routine(IELoad(std::string(name)));
}

Routine GamePlay::IELoad(std::string name) {
    auto load = Scenes::load_async(name);
    while (!load->done) co_await next_frame();
}

void GamePlay::wintest() {
    set_GameStatus(GameState::Win);
}

void GamePlay::losttest() {
    LevelData::LimitAmount(3);
    if (mainscript::Instance) mainscript::Instance->ChangeLimitCount(0);
}

// In a duel, every shot that leaves the moves within reach of the rival's number warns again.
void GamePlay::CheckPVPNumberBall() {
    auto managers = GameManagers::Instance();
    if (!managers || !managers->CheckOpenPVPInGame() || !UIRivalGamePlay) return;
    const int rivalBall = managers->GetPvP(VariableSystem::levelCurrent).RivalBall;
    if (UIRivalGamePlay::IsWarningDue(LevelData::limitAmount, rivalBall)) UIRivalGamePlay->Warning();
}

}  // namespace gb
