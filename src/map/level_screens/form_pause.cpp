/*
 * Puts a running level into the Pause state and offers the ways out of it. Resuming hands GamePlay
 * the WaitAfterClose state, while home and replay settle hearts and adverts first and then go
 * through Leave, which starts the scene load. Leave raises m_leaving, which makes the resume, home
 * and replay buttons inert until the next Open clears it. The daily challenge is recognised by its
 * live instance: home has a separate branch for it and replay refuses it.
 */
#include "map/level_screens/form_pause.h"

#include "daily/daily_challenge_main.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/level_screens/form_quit.h"
#include "map/level_screens/level_exit.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"
#include "social/felbo.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
bool InDailyChallenge() {
    return static_cast<bool>(DailyChallengeMain::Instance);
}
void DestroyMRec() {
    if (HX_Ads::Current) HX_Ads::Current->DestroyMREC();
}
}  // namespace

void FormPause::Open() {
    GamePlay* play = GamePlay::Instance.get();
    // A won or lost level goes on to its end screens: leaving or resuming from here would undo that, also in an
    // island mini game.
    if (play && (play->GameStatus() == GameState::Win || play->GameStatus() == GameState::GameOver)) return;
    // An island mini game never shows this form: the status goes straight to WaitAfterClose, the
    // same state OnClickClose sets on a resume.
    if (play && play->IsMiniGameYourIsland()) {
        play->set_GameStatus(GameState::WaitAfterClose);
        return;
    }
    m_leaving = false;
    ShowSwitches();
    if (btnReplay) btnReplay->set_active(!InDailyChallenge());
    if (play) play->set_GameStatus(GameState::Pause);
    FormBase::Open();
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec();
}

void FormPause::Close() {
    // The banner stays up when the quit confirmation is taking over. This relies on backHome
    // opening formQuit before it calls Close.
    if (!(formQuit && formQuit->isOpened) && HX_Ads::Current) HX_Ads::Current->HideMRECs(kAdvertHideDelay);
    FormBase::Close();
}

void FormPause::ShowSwitches() {
    if (imgSound) imgSound->set_picture(sttSprSound[VariableSystem::isSound ? 1 : 0]);
    if (imgMusic) imgMusic->set_picture(sttSprMusic[VariableSystem::isMusic ? 1 : 0]);
}

void FormPause::ChangeSound() {
    level_exit::PlayClick();
    VariableSystem::isSound = !VariableSystem::isSound;
    Prefs::set_text(KeyData::keySound, VariableSystem::isSound ? "True" : "False");
    ShowSwitches();
}

void FormPause::ChangeMusic() {
    level_exit::PlayClick();
    VariableSystem::isMusic = !VariableSystem::isMusic;
    // Flipping the flag does not touch the track that is playing, so the music is also started or
    // stopped here, after the flag has its new value.
    if (SoundBase::Instance) {
        if (VariableSystem::isMusic)
            SoundBase::Instance->Replaymusic();
        else
            SoundBase::Instance->stopmusic();
    }
    Prefs::set_text(KeyData::keyMusic, VariableSystem::isMusic ? "True" : "False");
    ShowSwitches();
}

void FormPause::OnClickClose() {
    if (m_leaving || isClosing) return;
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(GameState::WaitAfterClose);
    Close();
}

void FormPause::Leave(const char* scene) {
    m_leaving = true;
    level_exit::ShowLoadingCover();
    start_routine(level_exit::LoadSceneHeld(scene));
}

void FormPause::backHome() {
    if (m_leaving || isClosing) return;
    level_exit::PlayClick();
    if (InDailyChallenge()) {
        VariableSystem::DailyChallengeReplay(true);
        // The challenge plays under a story level's number; the map must offer the player's own level again.
        VariableSystem::levelCurrent = VariableSystem::LevelMax();
        DestroyMRec();
        if (HX_Interface::Current) HX_Interface::Current->ShowInterstitialAd();
        Leave(level_exit::kMapScene);
        return;
    }
    if (GamePlay::Instance && GamePlay::Instance->isShooted) {
        // Keep this order: Close reads formQuit->isOpened to decide whether to hide the banner.
        if (formQuit) {
            formQuit->isShowingAds = false;
            formQuit->Open();
        }
        Close();
        return;
    }
    VariableSystem::AddHeart(1);
    DestroyMRec();
    Leave(level_exit::kMapScene);
}

void FormPause::ReplayGame() {
    // A replay here would start the challenge's story level as a normal level; the challenge has its own replay.
    if (m_leaving || isClosing || InDailyChallenge()) return;
    level_exit::PlayClick();
    DestroyMRec();
    if (HX_Interface::Current) HX_Interface::Current->ShowInterstitialAd();
    // With unlimited time the reload costs nothing. With one heart left, the replay spends it and
    // reloads at 0; with none left, the player goes to the map and no heart is touched.
    if (VariableSystem::isLimitedTime) {
        Leave(level_exit::kLevelScene);
    } else if (VariableSystem::Heart() > 0) {
        VariableSystem::SpendHeart(1);
        Leave(level_exit::kLevelScene);
    } else {
        VariableSystem::isWinningMatch = false;
        Leave(level_exit::kMapScene);
    }
}

void FormPause::LoginFb() {
    level_exit::PlayClick();
    // The login is requested only once the service is initialised and while nobody is logged in,
    // so repeated presses after a login do nothing more than click.
    if (Felbo::isInit && !Felbo::IsLoggedIn()) Felbo::FBLogin();
}

}  // namespace gb
